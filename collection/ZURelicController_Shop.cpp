// The relic shop: the draw, token and diamond purchases, the refresh ticket
// and its timer, the diamond refresh and the server's replies.
#include <algorithm>
#include <functional>

#include <spdlog/spdlog.h>

#include "collection/ZURelicController.h"
#include "collection/ShopRefreshFlow.h"
#include "collection/ZURelicShopDraw.h"
#include "data/Formula.h"
#include "data/ShopRefreshPrice.h"
#include "data/ZUDataManager.h"
#include "engine/Random.h"
#include "server/KWAnalytics.h"
#include "server/ZULambdaAPI.h"
#include "server/ZULambdaNotice.h"
#include "shell/PopupManager.h"
#include "shell/ZUValueChangeDetector.h"
#include "shell/screens/PopupCommonDia.h"
#include "state/ZULocalUser.h"
#include "state/ZUUpgradeController.h"

namespace {

// The callback runs at once, before this returns, or not at all when there is no analytics
// instance. Nothing the game depends on may therefore be done inside it.
void Analytics(const std::function<void(KWAnalytics&)>& send)
{
    if (KWAnalytics* analytics = KWAnalytics::Instance())
        send(*analytics);
}

void Broadcast(int32_t key, int32_t value)
{
    if (ZUValueChangeDetector* vcd = ZUValueChangeDetector::Instance())
        vcd->Detect_Value_Int(key, value);
}

int32_t TicketBalance() { return ZULocalUser::Instance().GetToken(TOKEN::RELIC_TICKET).GetInt1000ForSecure(); }

void SetTicketBalance(int32_t count)
{
    // Replaces the balance instead of adding to it. A negative count is stored as 0.
    ZULocalUser::Instance().AssignToken(TOKEN::RELIC_TICKET, ZUDouble(std::max(0, count)), false);
}

} // namespace

// ---- The draw --------------------------------------------------------------------------------

int32_t ZURelicController::GetRankRatioListNum_FromCurrRelic() const
{
    const ZUDataManager& data = ZUDataManager::Instance();
    std::vector<int32_t> ranks;
    // Worn relics alone decide the table; those in the inventory have no influence. With nothing
    // worn the list of ranks is empty.
    for (const auto& [id, relic] : _items)
        if (IsOnDeck(id))
            ranks.push_back(data.GetRelicInfo(relic._index).Rank());
    return ZURelicShopDraw::RankTableFor(ranks);
}

void ZURelicController::ShuffleRandomItems()
{
    const ZUDataManager& data = ZUDataManager::Instance();
    // The result is written into _shopItemIndexList. The explicit reference return type of the
    // lambda matters: with a deduced type it would return a copy of the rank's list on each call.
    ZURelicShopDraw::Draw(
        GetRankRatioListNum_FromCurrRelic(), _shopItemIndexList,
        [&data](int32_t rank) -> const std::vector<int32_t>& { return data.GetRelicRankList(rank); }, _relicSystem,
        engine::rng());
}

void ZURelicController::ResetShopItemList()
{
    // Cleared first, so the draw starts without the entries left over from the last one. Callers
    // reload the shop view afterwards.
    _shopItemIndexList.clear();
    ShuffleRandomItems();
}

// ---- Purchases ---------------------------------------------------------------------------------

ZUDouble ZURelicController::GetShopPrice(int32_t relicIndex)
{
    const ZU_DB::RelicParam& row = ZUDataManager::Instance().GetRelicInfo(relicIndex);
    return ZUDouble(row.CostF(), row.CostJ());
}

bool ZURelicController::BuyItem(int32_t row)
{
    // Only a token entry is sold for tokens; a stale row buys nothing.
    if (row < 0 || row >= static_cast<int32_t>(_shopItemIndexList.size()) ||
        _shopItemIndexList[static_cast<size_t>(row)]._type != TYPE_SHOP_ITEM::NORMAL) {
        spdlog::warn("BuyItem: shop row {} holds no token entry", row);
        return false;
    }
    // Copied out now, because RemoveShopEntry erases the entry before the relic is added.
    const int32_t index = _shopItemIndexList[static_cast<size_t>(row)]._index;
    const TOKEN token = static_cast<TOKEN>(ZUDataManager::Instance().GetRelicInfo(index).Token());
    const ZUDouble price = GetShopPrice(index);
    ZULocalUser& user = ZULocalUser::Instance();
    // The checks come before any change, so a refused purchase leaves list and balance alone. A
    // player who lacks both tokens and room sees the notice about tokens.
    if (!user.IsFullToken(token, price)) {
        ZULambdaNotice::Show(PopupCommon::DESC::NOT_ENOUGH_MATERIAL);
        return false;
    }
    // Compared with >=, since the inventory may already hold more than its capacity.
    if (GetCountOnInven() >= GetInvenCapacity()) {
        ZULambdaNotice::Show(PopupCommon::DESC::NO_EMPTY_RELIC_SLOT);
        return false;
    }
    RemoveShopEntry(row);
    ReloadShopTableV();
    // Tokens are spent after the relic has been added: an id of 0 leaves here before SpendToken,
    // so nothing is charged.
    if (AddNewItem(index) == 0)
        return false;
    user.SpendToken(token, price);
    // Called after the tokens are spent, so its save holds both the new relic and the reduced
    // balance.
    AfterShopGrant();
    Analytics([index](KWAnalytics& a) { a.EventRelicBuy(index, false); });
    return true;
}

void ZURelicController::ClickBuyDia(int32_t row)
{
    PopupManager* pm = PopupManager::Instance();
    if (!pm)
        return;
    // The popup may be confirmed after this controller is gone. The callback therefore holds a Ref
    // and tests it, instead of capturing a raw pointer.
    const engine::Ref<ZURelicController> self(this);
    pm->Show(POPUP::COMMON_DIAMOND, static_cast<uint32_t>(Defs::COST_RELIC_DIA),
             engine::Value(static_cast<int32_t>(PopupCommonDia::DESC::BUY_RELIC_BY_DIA)), [self, row] {
                 ZURelicController* c = self.get();
                 if (!c)
                     return;
                 // Tested at the moment of confirmation, as the balance may have changed while the
                 // popup was open. On a shortage the popup stays open, because the return comes
                 // before it is closed.
                 if (!ZULocalUser::Instance().IsFullToken(TOKEN::DIAMOND, Defs::COST_RELIC_DIA)) {
                     ZULambdaNotice::Show(PopupCommon::DESC::NOT_ENOUGH_DIA);
                     return;
                 }
                 if (PopupManager* p = PopupManager::Instance())
                     p->CloseLastPopup();
                 // The row was captured at the click and may point to something else by now;
                 // BuyItemDia checks again that it holds a diamond entry.
                 c->BuyItemDia(row);
             });
}

bool ZURelicController::BuyItemDia(int32_t row)
{
    if (row < 0 || row >= static_cast<int32_t>(_shopItemIndexList.size()) ||
        _shopItemIndexList[static_cast<size_t>(row)]._type != TYPE_SHOP_ITEM::SPEND_DIA) {
        spdlog::warn("BuyItemDia: shop row {} holds no diamond entry", row);
        return false;
    }
    // Repeated here although ClickBuyDia tests it too, so a direct call is covered as well.
    if (!ZULocalUser::Instance().IsFullToken(TOKEN::DIAMOND, Defs::COST_RELIC_DIA)) {
        ZULambdaNotice::Show(PopupCommon::DESC::NOT_ENOUGH_DIA);
        return false;
    }
    if (GetCountOnInven() >= GetInvenCapacity()) {
        ZULambdaNotice::Show(PopupCommon::DESC::NO_EMPTY_RELIC_SLOT);
        return false;
    }
    const int32_t index = _shopItemIndexList[static_cast<size_t>(row)]._index;
    ZULambdaAPI* api = ZULambdaAPI::Instance();
    // This just sends the request. The entry stays in the list and no relic is granted until
    // ResponseBuyRelicDia handles the reply; a missing API or a refused call returns false with
    // nothing changed.
    if (!api || !api->CallBuyRelicDia(Defs::COST_RELIC_DIA, row, index))
        return false;
    // Recorded when the request goes out, not when the reply arrives.
    Analytics([index](KWAnalytics& a) { a.EventRelicBuy(index, true); });
    return true;
}

void ZURelicController::ResponseBuyRelicDia(int32_t row, int32_t itemShopIndex)
{
    // Rows may have moved since the request (a token purchase, a refresh):
    // only a diamond entry of the paid index leaves the list.
    auto isPaid = [itemShopIndex](const ZUShopItem& e) {
        return e._type == TYPE_SHOP_ITEM::SPEND_DIA && e._index == itemShopIndex;
    };
    // The requested row is tried first. This picks the right entry when the same relic is offered
    // for diamonds more than once.
    if (row >= 0 && row < static_cast<int32_t>(_shopItemIndexList.size()) &&
        isPaid(_shopItemIndexList[static_cast<size_t>(row)])) {
        RemoveShopEntry(row);
    } else {
        // Finds an entry that has moved: if relic 17 was paid for in row 3 and row 1 was sold
        // meanwhile, it now sits in row 2 and is found there. One entry is erased, even if several
        // match.
        auto it = std::find_if(_shopItemIndexList.begin(), _shopItemIndexList.end(), isPaid);
        if (it != _shopItemIndexList.end())
            _shopItemIndexList.erase(it);
        else
            spdlog::warn("ResponseBuyRelicDia: relic {} is no longer offered; granted anyway", itemShopIndex);
    }
    ReloadShopTableV();
    // The server was paid: the relic is granted whatever the list shows.
    if (AddNewItem(itemShopIndex) == 0)
        return;
    // Adding the relic and saving come after the list is updated, so a reply for an offer that has
    // vanished still ends in a saved relic.
    AfterShopGrant();
}

void ZURelicController::RemoveShopEntry(int32_t row)
{
    // Erasing moves the later entries up by one row, so row numbers taken before this call are out
    // of date and the view must be reloaded.
    if (row >= 0 && row < static_cast<int32_t>(_shopItemIndexList.size()))
        _shopItemIndexList.erase(_shopItemIndexList.begin() + row);
}

void ZURelicController::AfterShopGrant()
{
    // Shared ending of token and diamond purchases. The save is last, after effects, quests and
    // listeners have been brought up to date.
    CalcAllEffects();
    NotifyQuests();
    ZULocalUser& user = ZULocalUser::Instance();
    user.NotifySubTokenChanged(SUB_TOKEN::INVEN_RELIC);
    user.SaveMB();
}

// ---- Refresh -------------------------------------------------------------------------------------

int32_t ZURelicController::GetRefreshDiaPrice(double remainSeconds)
{
    return ShopRefreshPrice::FromRemaining(remainSeconds);
}

int32_t ZURelicController::GetRefreshDiaPrice() const
{
    const ZUUpgradeController* timers = _upgradeC.get();
    // With no timer controller or no running ticket timer, the price is worked out for 0 remaining
    // seconds.
    const double remain = timers && timers->IsExist(TIMER_TICKET) ? timers->GetRemainTime(TIMER_TICKET) : 0.0;
    return GetRefreshDiaPrice(remain);
}

void ZURelicController::ClickRefreshToken()
{
    const engine::Ref<ZURelicController> self(this);
    // The three callbacks are, in order, the server request, the local refresh and the analytics
    // event. The first two test the Ref, as they may run after the controller is gone; the last
    // doesn't use the controller.
    ShopRefreshFlow::Click(TOKEN::RELIC_TICKET, GetRefreshDiaPrice(),
                           {[self](int32_t useDia) {
                                if (ZURelicController* c = self.get())
                                    c->RequestRefreshToken(useDia);
                            },
                            [self] {
                                if (ZURelicController* c = self.get())
                                    c->RefreshToken();
                            },
                            [](bool isFree) { Analytics([isFree](KWAnalytics& a) { a.EventRelicRefreshShop(isFree); }); }});
}

bool ZURelicController::RequestRefreshToken(int32_t useDia)
{
    ZULambdaAPI* api = ZULambdaAPI::Instance();
    // False tells the caller that no request went out, either because there is no API or because
    // the call was refused.
    return api && api->CallUseTicketShopRelic(useDia);
}

void ZURelicController::RefreshToken()
{
    // Starts a full waiting period when no ticket is left. With one or more still there the timer
    // is not touched. The balance is read as it stands; this method takes no ticket itself.
    if (TicketBalance() < 1)
        RestartTicketTimer(Defs::TIME_REFRESH_TOKEN);
    ResetShopItemList();
    ReloadShopTableV();
}

void ZURelicController::StartTicketTimer(double remainSeconds)
{
    // An existing ticket timer isn't cleared here; RestartTicketTimer does that first when one may
    // still be running.
    if (ZUUpgradeController* timers = _upgradeC.get())
        timers->StartUpgradeWithRemainTime(TIMER_TICKET, remainSeconds, false);
}

void ZURelicController::TakeServerTicket(int32_t shopTicket, int32_t remainTime)
{
    if (PopupManager* pm = PopupManager::Instance())
        pm->ClosePopupIfAlive(POPUP::COMMON_DIAMOND);
    // The server's count replaces the local one, so a local difference is not carried over.
    SetTicketBalance(shopTicket);
    // Without a time the running timer, if any, is left alone.
    if (remainTime > 0)
        RestartTicketTimer(remainTime);
}

void ZURelicController::RestartTicketTimer(double remainSeconds)
{
    // Cleared before the new start, so that the old end time can't remain in force.
    if (ZUUpgradeController* timers = _upgradeC.get())
        timers->ForceClear(TIMER_TICKET);
    StartTicketTimer(remainSeconds);
}

void ZURelicController::ResponseUseicket(int32_t shopTicket, int32_t remainTime)
{
    TakeServerTicket(shopTicket, remainTime);
    // This reply confirms a refresh, so new entries are drawn as well; ResponseResetShopTicket
    // changes just the ticket and its timer. The save follows the draw and so comes after both
    // changes.
    ResetShopItemList();
    ReloadShopTableV();
    ZULocalUser::Instance().SaveMB();
}

void ZURelicController::ResponseResetShopTicket(int32_t shopTicket, int32_t remainTime)
{
    TakeServerTicket(shopTicket, remainTime);
    ZULocalUser::Instance().SaveMB();
}

// ---- The ticket timer ------------------------------------------------------------------------------

void ZURelicController::CompleteMethod(int32_t index)
{
    if (index != TIMER_TICKET)
        return;
    // -1 tells listeners that the countdown is over; while it runs, UpdateMethod sends the
    // remaining seconds under the same key.
    Broadcast(ValueChangeKeys::RELIC_TICKET_TIME, -1);
    ZULocalUser& user = ZULocalUser::Instance();
    user.AddToken(TOKEN::RELIC_TICKET, ZUDouble(1));
    // The ticket is added first and the balance cut back afterwards: with a maximum of 3, a
    // balance of 3 goes to 4 and back to 3.
    if (TicketBalance() > Defs::MAX_TICKET_RELIC_MINION)
        SetTicketBalance(Defs::MAX_TICKET_RELIC_MINION);
    // Keeps the countdown going until the balance is full: with a maximum of 3, going from 1 to 2
    // starts another period, while going from 2 to 3 starts none.
    if (TicketBalance() < Defs::MAX_TICKET_RELIC_MINION)
        StartTicketTimer(Defs::TIME_REFRESH_TOKEN);
}

void ZURelicController::UpdateMethod(int32_t index)
{
    const ZUUpgradeController* timers = _upgradeC.get();
    if (index != TIMER_TICKET || !timers)
        return;
    // The cast drops the fraction, so 59.9 seconds are sent as 59.
    Broadcast(ValueChangeKeys::RELIC_TICKET_TIME, static_cast<int32_t>(timers->GetRemainTime(index)));
}

double ZURelicController::GetShopEndTime() const
{
    const ZUUpgradeController* timers = _upgradeC.get();
    // Without the timer controller the stored end time is handed back unchanged, so it isn't lost.
    if (!timers)
        return _shopEndTime;
    // When no timer runs, the current time stands for an end that has been reached.
    // ResetShopTicket treats such an end as elapsed.
    return timers->IsExist(TIMER_TICKET) ? timers->GetEndTime(TIMER_TICKET) : Formula::GetUnixTimeStampUTC();
}

void ZURelicController::ResetShopTicket()
{
    ZULocalUser& user = ZULocalUser::Instance();
    // After a server synchronization the loaded count and time take precedence, and the locally
    // stored end time is not looked at. As in TakeServerTicket, a time of 0 or less leaves the
    // timer alone.
    if (user.GetIsSynchServer()) {
        SetTicketBalance(user.loaded_t_shop_r);
        if (user.loaded_rtime_shop_r > 0)
            RestartTicketTimer(user.loaded_rtime_shop_r);
        return;
    }
    // A full balance needs no countdown, so the stored end time is ignored.
    if (TicketBalance() >= Defs::MAX_TICKET_RELIC_MINION)
        return;
    const double now = Formula::GetUnixTimeStampUTC();
    // Limits the wait to one full period, for instance when the device clock was set back: if the
    // period were 3600 seconds, a stored end 10000 seconds ahead would be cut to 3600.
    const double end = std::min(_shopEndTime, now + Defs::TIME_REFRESH_TOKEN);
    if (end > now) {
        // Started at the saved end itself, so a save and a load keep it exactly.
        if (ZUUpgradeController* timers = _upgradeC.get()) {
            // Any timer still running is cleared first. StartUpgrade takes an absolute end time,
            // unlike StartUpgradeWithRemainTime, which takes a duration.
            timers->ForceClear(TIMER_TICKET);
            timers->StartUpgrade(TIMER_TICKET, end, false);
        }
    } else {
        // An end already reached fills the balance to its maximum in one step, whatever the count
        // was, and starts no timer.
        SetTicketBalance(Defs::MAX_TICKET_RELIC_MINION);
    }
}
