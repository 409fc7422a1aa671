// Relic collection requests: "buy_relic_slot". Its reply belongs to the
// collection (collection/ZURelicReplies).
#include "server/ZULambdaAPI.h"

#include <spdlog/spdlog.h>

bool ZULambdaAPI::CallBuyRelicSlot(int diaCost, int gearIndex)
{
    Json req = NewRequest("buy_relic_slot");
    req["equip_gear_index"] = gearIndex;
    PreProcessForDia(req, diaCost, 0);
    const std::string json = req.dump(-1, ' ', false, Json::error_handler_t::replace);
    spdlog::debug("--------- CallBuyRelicSlot : {}", engine::json::redact_json(json));
    return CallLambda(AWS_FUNC_START, json);
}
