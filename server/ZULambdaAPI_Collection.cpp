// Minion collection requests: "sell_minion" and "withdraw_medal". Their
// replies belong to the collection (collection/ZUDeckReplies).
#include "server/ZULambdaAPI.h"

#include <spdlog/spdlog.h>

bool ZULambdaAPI::CallSellMinion(uint32_t mid, int minionMedals, const std::string& usedMedals)
{
    Json req = NewRequest("sell_minion");
    req["mid"] = mid;
    req["sell_for_medals"] = minionMedals;
    req["used_medals"] = usedMedals;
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
