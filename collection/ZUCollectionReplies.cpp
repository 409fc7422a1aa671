/*
 * Turns server replies about shop tickets, minion purchases, evolutions and slots into calls on
 * the deck controller, the relic replies and the local user. Register ties each reply name to its
 * handler. A handler first checks the result, in most cases through SynchDia, then reads the
 * fields it needs and only then changes game state, so a refused or incomplete reply mostly ends
 * with a log line or a notice.
 */
#include "collection/ZUCollectionReplies.h"

#include <optional>

#include <spdlog/spdlog.h>

#include "collection/ZUDeckController.h"
#include "collection/ZURelicReplies.h"
#include "data/SlotPrice.h"
#include "engine/Objects.h"
#include "server/ZULambdaAPI.h"
#include "server/ZULambdaNotice.h"
#include "server/ZUReplyFields.h"
#include "server/ZUReplyRegistry.h"
#include "shell/PopupManager.h"
#include "state/ZULocalUser.h"

namespace js = engine::json;

namespace {

// Tested before SynchDia, so a reply with this result resets the tickets and never reaches the
// diamond step.
constexpr int RESULT_TICKET_MISMATCH = 222;

// Searches anew on each call and may return null after logging an error, so callers must test the
// result.
ZUDeckController* Deck()
{
    ZUDeckController* deck = engine::find_first<ZUDeckController>();
    if (!deck)
        spdlog::error("ZUCollectionReplies: no deck controller for the reply");
    return deck;
}

// The minion ticket's state of a reply, when it carries both values.
void TakeMinionTicket(const js::Json& dict)
{
    // A missing count is normal, as the reply may concern relics only, and the deck is then left
    // alone. A count of 3 without a time is passed on as (3, 0).
    const std::optional<int32_t> tickets = ZUReplyFields::Int(dict, "t_shop_m");
    if (!tickets)
        return;
    const int32_t remain = ZUReplyFields::Int(dict, "rtime_shop_m").value_or(0);
    if (ZUDeckController* deck = Deck())
        deck->ResponseUseicket(*tickets, remain);
}

} // namespace

void ZUCollectionReplies::Register(ZUReplyRegistry& replies)
{
    replies.Add("use_ticket_shop", &ZUCollectionReplies::ResponseUseTicketShop);
    replies.Add("userdata_confirm", &ZUCollectionReplies::ResponseConfirmUserData);
    replies.Add("buy_minion_dia", &ZUCollectionReplies::ResponseBuyMinionDia);
    replies.Add("rev_minion", &ZUCollectionReplies::ResponseRevMinion);
    replies.Add("buy_slot", &ZUCollectionReplies::ResponseBuySlot);
}

void ZUCollectionReplies::ResponseUseTicketShop(ZULambdaAPI& api, const Json& dict)
{
    if (js::get_int(dict, "result") == RESULT_TICKET_MISMATCH) {
        // The deck gets a count of 0 with the server's remaining time. Without that field the deck
        // is skipped, but the relic ticket and the notice still follow.
        if (const std::optional<int32_t> remain = ZUReplyFields::Int(dict, "rtime_shop_m"))
            if (ZUDeckController* deck = Deck())
                deck->ResponseResetShopTicket(0, *remain);
        ZURelicReplies::ResetRelicTicket(dict);
        ZULambdaNotice::ShowStrict(PopupCommon::DESC::SERVER_SYNC);
        return;
    }
    // Comes before the tickets are taken, so a refused reply changes neither shop.
    if (!api.SynchDia(dict)) {
        spdlog::warn("ResponseUseTicketShop: the redraw was refused");
        return;
    }
    TakeMinionTicket(dict);
    ZURelicReplies::TakeRelicTicket(dict);
}

void ZUCollectionReplies::ResponseConfirmUserData(ZULambdaAPI& /*api*/, const Json& dict)
{
    // Only a result of exactly 1 is accepted; this handler doesn't call SynchDia.
    if (js::get_int(dict, "result") != 1) {
        spdlog::debug("ResponseShopLog Error Code : {}", js::get_text(dict, "error_code"));
        ZULambdaNotice::ShowStrict(PopupCommon::DESC::UNKNOWN_SERVER_ERROR);
        return;
    }
    TakeMinionTicket(dict);
    ZURelicReplies::TakeRelicTicket(dict);
}

void ZUCollectionReplies::ResponseBuyMinionDia(ZULambdaAPI& api, const Json& dict)
{
    if (!api.SynchDia(dict))
        return;
    const std::optional<int32_t> row = ZUReplyFields::Int(dict, "row");
    const std::optional<int32_t> mindex = ZUReplyFields::Int(dict, "mindex");
    // Tests presence and not value, so row 0 or index 0 is accepted. The diamonds are already
    // synchronised at this point, even if the entry is missing.
    if (!row || !mindex) {
        spdlog::warn("ResponseBuyMinionDia: the reply names no entry");
        return;
    }
    if (ZUDeckController* deck = Deck())
        deck->ResponseBuyMinionDia(*row, *mindex);
}

void ZUCollectionReplies::ResponseRevMinion(ZULambdaAPI& api, const Json& dict)
{
    if (!api.SynchDia(dict))
        return;
    const std::optional<int32_t> revIndex = ZUReplyFields::Int(dict, "rev_index");
    if (!revIndex) {
        spdlog::warn("ResponseRevMinion: the reply names no minion");
        return;
    }
    if (ZUDeckController* deck = Deck())
        deck->ResponseRevoluetion(*revIndex);
}

void ZUCollectionReplies::ResponseBuySlot(ZULambdaAPI& api, const Json& dict)
{
    if (!api.SynchDia(dict))
        return;
    const std::optional<int32_t> slot = ZUReplyFields::Int(dict, "slot");
    if (!slot) {
        spdlog::warn("ResponseBuySlot: the reply names no slot");
        return;
    }
    ZULocalUser& user = ZULocalUser::Instance();
    // Slots up to INVEN_RELIC double as SUB_TOKEN values, and a purchase raises that token by one
    // step unless it is at its last level. Higher slots change no token here.
    if (*slot <= SlotPrice::INVEN_RELIC) {
        const auto subToken = static_cast<SUB_TOKEN>(*slot);
        if (SlotPrice::IsLastLevel(*slot, user.GetSubToken(subToken)))
            spdlog::warn("ResponseBuySlot: slot {} is at its last level already", *slot);
        else
            user.AddSubToken(subToken);
    }
    // Reached by every reply that names a slot, including one at its last level, so the state is
    // saved and the popup closes even when nothing was added.
    user.SaveMB();
    if (PopupManager* pm = PopupManager::Instance())
        pm->ClosePopupIfAlive(POPUP::SLOT_BUY);
}
