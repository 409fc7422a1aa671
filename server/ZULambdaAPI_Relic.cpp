// Relic collection requests: "buy_relic_slot", the relic shop's
// "use_ticket_r" and "buy_relic_dia", and "rev_relic". Their replies belong to the
// collection (collection/ZURelicReplies).
#include "server/ZULambdaAPI.h"

#include <spdlog/spdlog.h>

// The cost enters the request only through PreProcessForDia, and the return value is whatever
// CallLambda gives back.
bool ZULambdaAPI::CallBuyRelicSlot(int diaCost, int gearIndex)
{
    Json req = NewRequest("buy_relic_slot");
    req["equip_gear_index"] = gearIndex;
    PreProcessForDia(req, diaCost, 0);
    // The replace handler puts U+FFFD in place of invalid UTF-8, where the default handler would
    // throw, so a bad byte in a text cannot end the call with an exception. The -1 keeps the text
    // on one line.
    const std::string json = req.dump(-1, ' ', false, Json::error_handler_t::replace);
    // Only the log gets the redacted text; CallLambda below needs the full one.
    spdlog::debug("--------- CallBuyRelicSlot : {}", engine::json::redact_json(json));
    return CallLambda(AWS_FUNC_START, json);
}

bool ZULambdaAPI::CallUseTicketShopRelic(int diaCost)
{
    Json req = NewRequest("use_ticket_r");
    PreProcessForDia(req, diaCost, 0);
    const std::string json = req.dump(-1, ' ', false, Json::error_handler_t::replace);
    spdlog::debug("--------- CallUseTicketShopRelic : {}", engine::json::redact_json(json));
    return CallLambda(AWS_FUNC_START, json);
}

bool ZULambdaAPI::CallBuyRelicDia(int diaCost, int row, int itemShopIndex)
{
    Json req = NewRequest("buy_relic_dia");
    PreProcessForDia(req, diaCost, 0);
    req["row"] = row;
    // The shop index travels as "rindex"; the similarly named rIndex of CallRevRelic goes out as
    // "rev_index".
    req["rindex"] = itemShopIndex;
    const std::string json = req.dump(-1, ' ', false, Json::error_handler_t::replace);
    spdlog::debug("--------- CallBuyRelicDia : {}", engine::json::redact_json(json));
    return CallLambda(AWS_FUNC_START, json);
}

bool ZULambdaAPI::CallRevRelic(int diaCost, int rIndex)
{
    Json req = NewRequest("rev_relic");
    PreProcessForDia(req, diaCost, 0);
    req["rev_index"] = rIndex;
    const std::string json = req.dump(-1, ' ', false, Json::error_handler_t::replace);
    spdlog::debug("--------- CallRevRelic : {}", engine::json::redact_json(json));
    return CallLambda(AWS_FUNC_START, json);
}
