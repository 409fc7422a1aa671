// Minion collection requests: the sale, the withdrawal, the shop's redraw
// and diamond entry, revolution, capacity levels and the user-data check.
// Their replies belong to the collection (collection/ZUDeckReplies,
// collection/ZUCollectionReplies).
#include "server/ZULambdaAPI.h"

#include <spdlog/spdlog.h>

// Each request starts from NewRequest, gains its own fields and leaves as one JSON text through
// CallLambda to AWS_FUNC_START, whose bool goes back to the caller. Requests with a dia cost also
// pass through PreProcessForDia, and SendCollectionDia does that for the four that differ only in
// method name and extra fields. No balance or collection state changes here.
bool ZULambdaAPI::CallSellMinion(uint32_t mid, int minionMedals, const std::string& usedMedals)
{
    Json req = NewRequest("sell_minion");
    req["mid"] = mid;
    req["sell_for_medals"] = minionMedals;
    req["used_medals"] = usedMedals;
    // The replace handler turns invalid UTF-8 in a string into the replacement character; the
    // default handler would throw from dump.
    const std::string json = req.dump(-1, ' ', false, Json::error_handler_t::replace);
    spdlog::debug("--------- CallSellMinion : {}", engine::json::redact_json(json));
    return CallLambda(AWS_FUNC_START, json);
}

bool ZULambdaAPI::CallWithDrawMedalMinion(int diaCost, uint32_t mid)
{
    Json req = NewRequest("withdraw_medal");
    req["mid"] = mid;
    PreProcessForDia(req, diaCost, 0);
    const std::string json = req.dump(-1, ' ', false, Json::error_handler_t::replace);
    spdlog::debug("--------- CallWithDrawMedalMinion : {}", engine::json::redact_json(json));
    return CallLambda(AWS_FUNC_START, json);
}

bool ZULambdaAPI::SendCollectionDia(std::string_view method, int diaCost, const Json& extra)
{
    Json req = NewRequest(method);
    PreProcessForDia(req, diaCost, 0);
    // Extras are merged after the dia fields, so an extra named like one of them, such as
    // "use_dia", would overwrite it.
    for (const auto& [key, value] : extra.items())
        req[key] = value;
    const std::string json = req.dump(-1, ' ', false, Json::error_handler_t::replace);
    spdlog::debug("--------- {} : {}", method, engine::json::redact_json(json));
    return CallLambda(AWS_FUNC_START, json);
}

bool ZULambdaAPI::CallUseTicketShopMinion(int diaCost)
{
    return SendCollectionDia("use_ticket_m", diaCost, Json::object());
}

bool ZULambdaAPI::CallRevMinion(int diaCost, int minionIndex)
{
    // The nested braces make an object: index 7 gives {"rev_index":7}. A single pair of braces
    // would make an array, and items() would then yield the keys "0" and "1".
    return SendCollectionDia("rev_minion", diaCost, Json{{"rev_index", minionIndex}});
}

bool ZULambdaAPI::CallBuySlot(int diaCost, int slotNum)
{
    return SendCollectionDia("buy_slot", diaCost, Json{{"slot", slotNum}});
}

bool ZULambdaAPI::CallBuyMinionDia(int diaCost, int row, int itemShopIndex)
{
    return SendCollectionDia("buy_minion_dia", diaCost, Json{{"row", row}, {"mindex", itemShopIndex}});
}

bool ZULambdaAPI::CallUserDataConfirm()
{
    const std::string json = NewRequest("userdata_confirm").dump(-1, ' ', false, Json::error_handler_t::replace);
    return CallLambda(AWS_FUNC_START, json);
}
