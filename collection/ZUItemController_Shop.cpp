// The random shop's list and its refresh ticket: one ticket at most, an hour
// to recharge, a diamond redraw without it.
#include "collection/ZUItemController.h"
#include "collection/ShopRefreshFlow.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "data/Defs.h"
#include "data/Formula.h"
#include "data/ShopRefreshPrice.h"
#include "server/KWAnalytics.h"
#include "server/ZULambdaAPI.h"
#include "server/ZULambdaNotice.h"
#include "shell/PopupManager.h"
#include "shell/ZUValueChangeDetector.h"
#include "shell/screens/PopupCommonDia.h"
#include "state/ZULocalUser.h"

namespace {

// Seconds between polls. This is finer than the whole seconds UpdateMethod reports, so several
// polls can fall within one reported second.
constexpr float TICKET_POLL_INTERVAL = 0.3f;
// Added to the token's number to form the key of the reported seconds. UpdateMethod and
// CompleteMethod must build the same key, or the end would be reported apart from the countdown.
constexpr int32_t VALUE_KEY_BASE = 1000;

double Now() { return Formula::GetUnixTimeStampUTC(ZULocalUser::GetDiffUTC()); }

void CloseDiamondPopup()
{
    if (PopupManager* pm = PopupManager::Instance(); pm && pm->FindShowedPopup(POPUP::COMMON_DIAMOND))
        pm->ClosePopupIfAlive(POPUP::COMMON_DIAMOND);
}

void RecordRefresh(bool isFree)
{
    if (KWAnalytics* analytics = KWAnalytics::Instance())
        analytics->EventMinionRefreshShop(isFree);
}

} // namespace

// Takes the timer component already on the object or adds one. The early return matters: binding
// the handlers again would run CompleteMethod twice for one finished recharge.
void ZUItemController::InitTicketTimer()
{
    ZUUpgradeController* timers = game_object().get<ZUUpgradeController>();
    if (!timers)
        timers = &game_object().add_component<ZUUpgradeController>();
    if (_upgradeC.get() == timers)
        return; // bound already
    _upgradeC = timers;
    timers->Init(TICKET_POLL_INTERVAL);
    // The handlers keep a Ref instead of a bare this and ask it for the controller at each event,
    // so an event that finds none does nothing.
    const engine::Ref<ZUItemController> self(this);
    timers->OnRefreshedUpgrade().add(
        [self](int32_t id) {
            if (ZUItemController* c = self.get())
                c->UpdateMethod(id);
        },
        engine::Ref<engine::Object>(self));
    timers->OnCompletedUpgrade().add(
        [self](int32_t id) {
            if (ZUItemController* c = self.get())
                c->CompleteMethod(id);
        },
        engine::Ref<engine::Object>(self));
}

// Clears first, so that the new wait replaces one already running under the same id. The argument
// is the time left, while StartUpgrade in InitTicketState takes the moment of the end.
void ZUItemController::RestartTicketTimer(double seconds)
{
    ZUUpgradeController* timers = _upgradeC.get();
    if (!timers)
        return;
    const auto id = static_cast<int32_t>(_ticketToken);
    timers->ForceClear(id);
    timers->StartUpgradeWithRemainTime(id, seconds, false);
}

// Settles ticket and timer at loading. Once the account is synchronised the server's numbers
// decide and savedEndTime is ignored; otherwise a held ticket needs no timer, and an unfinished
// recharge is resumed from its saved end.
void ZUItemController::InitTicketState(double savedEndTime)
{
    ZULocalUser& user = ZULocalUser::Instance();
    ZUUpgradeController* timers = _upgradeC.get();
    const auto id = static_cast<int32_t>(_ticketToken);
    if (timers)
        timers->ForceClear(id);
    if (user.GetIsSynchServer()) {
        const int tickets = std::clamp(user.loaded_t_shop_m, 0, Defs::MAX_TICKET_RELIC_MINION);
        user.AssignToken(_ticketToken, ZUDouble(tickets), false);
        // With the cap of one, 0 tickets and 1200 seconds start a timer of 1200 seconds; 1 ticket
        // starts none, whatever time came with it.
        if (user.loaded_rtime_shop_m > 0 && user.loaded_t_shop_m < Defs::MAX_TICKET_RELIC_MINION)
            RestartTicketTimer(user.loaded_rtime_shop_m);
        return;
    }
    if (user.IsFullToken(_ticketToken, 1))
        return;
    const double now = Now();
    // A device clock moved back cannot stretch the wait past an hour.
    const double end = std::min(savedEndTime, now + Defs::TIME_REFRESH_TOKEN);
    // With now at 10000, a saved end of 11200 waits 1200 seconds, while 9000 has passed and gives
    // the ticket at once. Without a timer component the ticket is given too, since nothing could
    // ever complete the wait.
    if (now < end && timers)
        timers->StartUpgrade(id, end, false);
    else
        user.AssignToken(_ticketToken, ZUDouble(1), false);
}

double ZUItemController::GetShopEndTime() const
{
    const ZUUpgradeController* timers = _upgradeC.get();
    const auto id = static_cast<int32_t>(_ticketToken);
    // Without a running timer the answer is the present, which InitTicketState later reads as a
    // recharge already over.
    return timers && timers->IsExist(id) ? timers->GetEndTime(id) : Now();
}

void ZUItemController::ResetShopItemList()
{
    _shopItemIndexList.clear();
    ShuffleRandomItems();
}

int32_t ZUItemController::GetRefreshPrice() const
{
    const ZUUpgradeController* timers = _upgradeC.get();
    const double remaining = timers ? timers->GetRemainTime(static_cast<int32_t>(_ticketToken)) : 0.0;
    return ShopRefreshPrice::FromRemaining(remaining);
}

// The price is worked out once, at the click, from the time left then. The flow receives three
// callbacks: the request to the server, the local refresh and the analytics record.
void ZUItemController::ClickRefreshToken()
{
    const engine::Ref<ZUItemController> self(this);
    ShopRefreshFlow::Click(_ticketToken, GetRefreshPrice(),
                           {[self](int32_t useDia) {
                                if (ZUItemController* c = self.get())
                                    c->RequestRefreshToken(useDia);
                            },
                            [self] {
                                if (ZUItemController* c = self.get())
                                    c->RefreshToken();
                            },
                            &RecordRefresh});
}

void ZUItemController::RequestRefreshToken(int useDia)
{
    if (ZULambdaAPI* api = ZULambdaAPI::Instance())
        api->CallUseTicketShopMinion(useDia);
}

// Looks at the balance as it stands on entry: with a ticket still held the timer is left alone,
// with none a full recharge begins. The list is drawn anew in both cases.
void ZUItemController::RefreshToken()
{
    if (!ZULocalUser::Instance().IsFullToken(_ticketToken, 1))
        RestartTicketTimer(Defs::TIME_REFRESH_TOKEN);
    ResetShopItemList();
    ReloadShopTableV();
}

// The server's count replaces the local one, clamped to the cap, so a reply of 3 becomes 1. Saving
// comes last, so that the save is made with the new ticket and the new list in place.
void ZUItemController::ResponseUseicket(int shopTicket, int remainTime)
{
    CloseDiamondPopup();
    ZULocalUser& user = ZULocalUser::Instance();
    const int tickets = std::clamp(shopTicket, 0, Defs::MAX_TICKET_RELIC_MINION);
    user.AssignToken(_ticketToken, ZUDouble(tickets), false);
    if (tickets >= Defs::MAX_TICKET_RELIC_MINION) {
        // A held ticket has no recharge; a running one would add a second.
        if (ZUUpgradeController* timers = _upgradeC.get())
            timers->ForceClear(static_cast<int32_t>(_ticketToken));
    } else if (remainTime > 0) {
        RestartTicketTimer(remainTime);
    }
    ResetShopItemList();
    ReloadShopTableV();
    user.SaveMB();
}

// Takes over ticket and time as ResponseUseicket does, but keeps the shop entries as drawn. A
// remaining time of zero or less leaves the timer as it is.
void ZUItemController::ResponseResetShopTicket(int shopTicket, int remainTime)
{
    CloseDiamondPopup();
    ZULocalUser& user = ZULocalUser::Instance();
    user.AssignToken(_ticketToken, ZUDouble(std::clamp(shopTicket, 0, Defs::MAX_TICKET_RELIC_MINION)), false);
    if (remainTime > 0)
        RestartTicketTimer(remainTime);
    user.SaveMB();
}

void ZUItemController::UpdateMethod(int index)
{
    const ZUUpgradeController* timers = _upgradeC.get();
    ZUValueChangeDetector* values = ZUValueChangeDetector::Instance();
    if (index != static_cast<int32_t>(_ticketToken) || !timers || !values)
        return;
    // The cast drops the fraction: 59.7 and 59.4 seconds left are both reported as 59.
    values->Detect_Value_Int(index + VALUE_KEY_BASE, static_cast<int>(timers->GetRemainTime(index)));
}

void ZUItemController::CompleteMethod(int index)
{
    if (index != static_cast<int32_t>(_ticketToken))
        return;
    // While time is left the countdown reports zero or more, so -1 stands apart from it as the
    // sign of the end.
    if (ZUValueChangeDetector* values = ZUValueChangeDetector::Instance())
        values->Detect_Value_Int(index + VALUE_KEY_BASE, -1);
    ZULocalUser& user = ZULocalUser::Instance();
    // The cap is one ticket.
    if (!user.IsFullToken(_ticketToken, Defs::MAX_TICKET_RELIC_MINION))
        user.AddToken(_ticketToken, std::string_view("1"));
}
