/*
 * Turns server replies about relics into calls on the relic controller and keeps no state itself.
 * Register binds three handlers to their reply names; each passes the dia step first, then reads
 * its keys within a range, and only then looks up the controller. The two ticket methods are not
 * registered here and have no dia step.
 */
#include "collection/ZURelicReplies.h"

#include <optional>

#include <spdlog/spdlog.h>

#include "collection/ZURelicController.h"
#include "data/ZUDataManager.h"
#include "engine/Objects.h"
#include "server/ZULambdaAPI.h"
#include "server/ZUReplyFields.h"
#include "server/ZUReplyRegistry.h"

namespace {

constexpr int32_t MAX_SHOP_ROW = 99;

std::optional<int32_t> RelicIndex(const ZURelicReplies::Json& dict, const char* key)
{
    // The upper bound is the last row of the relic table. It matters because ZURelicData::FromRow
    // reads the last row for a larger index, which would hide a wrong one.
    return ZUReplyFields::Int(dict, key, 0, ZUDataManager::Instance().GetRelicNum() - 1);
}

std::optional<int32_t> RemainSeconds(const ZURelicReplies::Json& dict)
{
    return ZUReplyFields::Int(dict, "rtime_shop_r", 0, Defs::TIME_REFRESH_TOKEN);
}

} // namespace

void ZURelicReplies::Register(ZUReplyRegistry& replies)
{
    replies.Add("buy_relic_slot", &ZURelicReplies::ResponseBuyRelicSlot);
    replies.Add("buy_relic_dia", &ZURelicReplies::ResponseBuyRelicDia);
    replies.Add("rev_relic", &ZURelicReplies::ResponseRevRelic);
}

ZURelicController* ZURelicReplies::Relics()
{
    // Looked up anew for each reply, so no pointer is kept past the controller's life. On null the
    // callers leave out their controller call.
    ZURelicController* relics = engine::find_first<ZURelicController>();
    if (!relics)
        spdlog::error("ZURelicReplies: no relic controller for the reply");
    return relics;
}

void ZURelicReplies::ResponseBuyRelicSlot(ZULambdaAPI& api, const Json& dict)
{
    // A refused spending opens nothing.
    if (!api.SynchDia(dict))
        return;
    const std::optional<int32_t> gear =
        ZUReplyFields::Int(dict, "equip_gear_index", 0, ZURelicController::NUM_GEARS - 1);
    // Tests whether a value was read, not the value itself: gear 0 is a valid slot.
    if (!gear) {
        spdlog::warn("ResponseBuyRelicSlot: the reply names no gear slot");
        return;
    }
    if (ZURelicController* relics = Relics())
        relics->ResponseBuyRelicSlot(*gear);
}

void ZURelicReplies::TakeRelicTicket(const Json& dict)
{
    const std::optional<int32_t> tickets = ZUReplyFields::Int(dict, "t_shop_r", 0, Defs::MAX_TICKET_RELIC_MINION);
    if (!tickets)
        return;
    // The time is optional here: without a usable one the tickets are still taken, with 0 seconds
    // remaining. ResetRelicTicket has nothing else to pass on, so there a missing time ends the
    // call.
    if (ZURelicController* relics = Relics())
        relics->ResponseUseicket(*tickets, RemainSeconds(dict).value_or(0));
}

void ZURelicReplies::ResetRelicTicket(const Json& dict)
{
    if (const auto remain = RemainSeconds(dict))
        if (ZURelicController* relics = Relics())
            relics->ResponseResetShopTicket(0, *remain);
}

void ZURelicReplies::ResponseBuyRelicDia(ZULambdaAPI& api, const Json& dict)
{
    if (!api.SynchDia(dict))
        return;
    const std::optional<int32_t> row = ZUReplyFields::Int(dict, "row", 0, MAX_SHOP_ROW);
    const std::optional<int32_t> index = RelicIndex(dict, "rindex");
    // Both keys are needed before the controller is called, so half a reply never buys anything.
    if (!row || !index) {
        spdlog::warn("ResponseBuyRelicDia: the reply names no shop row or relic");
        return;
    }
    if (ZURelicController* relics = Relics())
        relics->ResponseBuyRelicDia(*row, *index);
}

void ZURelicReplies::ResponseRevRelic(ZULambdaAPI& api, const Json& dict)
{
    if (!api.SynchDia(dict))
        return;
    const std::optional<int32_t> index = RelicIndex(dict, "rev_index");
    if (!index) {
        spdlog::warn("ResponseRevRelic: the reply names no relic");
        return;
    }
    if (ZURelicController* relics = Relics())
        relics->ResponseRevoluetion(*index);
}
