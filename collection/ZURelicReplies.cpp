#include "collection/ZURelicReplies.h"

#include <optional>

#include <spdlog/spdlog.h>

#include "collection/ZURelicController.h"
#include "engine/Objects.h"
#include "server/ZULambdaAPI.h"
#include "server/ZUReplyFields.h"
#include "server/ZUReplyRegistry.h"

void ZURelicReplies::Register(ZUReplyRegistry& replies)
{
    replies.Add("buy_relic_slot", &ZURelicReplies::ResponseBuyRelicSlot);
}

void ZURelicReplies::ResponseBuyRelicSlot(ZULambdaAPI& api, const Json& dict)
{
    // A refused spending opens nothing.
    if (!api.SynchDia(dict))
        return;
    const std::optional<int32_t> gear =
        ZUReplyFields::Int(dict, "equip_gear_index", 0, ZURelicController::NUM_GEARS - 1);
    if (!gear) {
        spdlog::warn("ResponseBuyRelicSlot: the reply names no gear slot");
        return;
    }
    ZURelicController* relics = engine::find_first<ZURelicController>();
    if (!relics) {
        spdlog::error("ZURelicReplies: no relic controller for the reply");
        return;
    }
    relics->ResponseBuyRelicSlot(*gear);
}
