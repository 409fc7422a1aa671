/*
 * Shows the player and the matched opponent side by side and handles the Start and Change buttons.
 * RefreshWithMatchedEnemy does the drawing: it binds the buttons, makes the frames on its first
 * run, then reads both sides from the PVP controller, the local user and the item and relic
 * controllers. Decks are copied into member lists, sorted strongest first and handed to the
 * frames. The click handlers send requests or notices and leave the drawing to the next refresh.
 */
#include "modes/screens/PopupPvpMatch.h"

#include <algorithm>

#include "collection/ZUItemController.h"
#include "collection/ZURelicController.h"
#include "data/Defs.h"
#include "data/ZUFormatter.h"
#include "engine/Objects.h"
#include "engine/Text.h"
#include "modes/ZUPVPController.h"
#include "modes/screens/PvpFrames.h"
#include "modes/screens/PvpTexts.h"
#include "server/ZULambdaNotice.h"
#include "shell/PopupManager.h"
#include "shell/RichText.h"
#include "shell/screens/PopupCommon.h"
#include "shell/screens/PopupCommonDia.h"
#include "state/ZULocalUser.h"

namespace {

// Both payments ask here at the moment of the press or confirmation, so the current balance counts
// and not the one drawn in _tDia.
bool HasDia(int amount) { return ZULocalUser::Instance().IsFullToken(TOKEN::DIAMOND, ZUDouble(amount)); }

} // namespace

// Three-way result where -1 puts itemX first. Reinforce 5 comes before 3 whatever the rank; at 5
// against 5 the higher rank leads, and 0 means both are equal.
int PopupPvpMatch::CompareReinforce(const ZUItem& itemX, const ZUItem& itemY)
{
    if (itemX._reinforce != itemY._reinforce)
        return itemX._reinforce > itemY._reinforce ? -1 : 1;
    if (itemX._rank != itemY._rank)
        return itemX._rank > itemY._rank ? -1 : 1;
    return 0;
}

// Same sign convention as CompareReinforce: level 9 against 7 gives -1, so the 9 comes first.
int PopupPvpMatch::CompareReinforcePVPData(const PvpEnemyData& itemX, const PvpEnemyData& itemY)
{
    if (itemX._level == itemY._level)
        return 0;
    return itemX._level > itemY._level ? -1 : 1;
}

void PopupPvpMatch::BindButtons()
{
    // Waits until both buttons are known, since the flag covers the pair; binding one early would
    // either lose the other or add the first twice.
    if (_isBound || !_btnStartPvp || !_btnChange)
        return;
    _isBound = true;
    // The listeners hold a handle instead of a bare pointer and look the popup up on a press, so a
    // press after it is gone does nothing.
    const engine::Ref<PopupPvpMatch> self(this);
    if (engine::Button* start = _btnStartPvp.get())
        start->on_click.add([self] {
            if (PopupPvpMatch* p = self.get())
                p->ClickStart();
        });
    if (engine::Button* change = _btnChange.get())
        change->on_click.add([self] {
            if (PopupPvpMatch* p = self.get())
                p->ClickChange();
        });
}

void PopupPvpMatch::ClickStart()
{
    ZUPVPController* pvp = ZUPVPController::Find();
    if (!pvp)
        return;
    // With a ticket the fight is requested at once; the diamond offer below is reached at zero
    // tickets.
    if (pvp->GetTickets() > 0) {
        pvp->RequestPVPStart();
        return;
    }
    if (PopupManager* pm = PopupManager::Instance())
        pm->Show(POPUP::COMMON_DIAMOND, static_cast<uint32_t>(Defs::COST_MAKE_PVP_TICKET_FULL),
                 engine::Value(static_cast<int32_t>(PopupCommonDia::DESC::MAKE_PVP_TICKET_FULL)), [] {
                     // Runs on confirmation, which may come well after the offer was shown, so
                     // balance and controller are both looked up afresh.
                     if (!HasDia(Defs::COST_MAKE_PVP_TICKET_FULL)) {
                         ZULambdaNotice::Show(PopupCommon::DESC::NOT_ENOUGH_DIA);
                         return;
                     }
                     if (ZUPVPController* c = ZUPVPController::Find())
                         c->MakePvpTicketFull();
                 });
}

void PopupPvpMatch::ClickChange()
{
    // Too few diamonds ends here with a notice, before the request, so the current opponent and
    // the Start button stay as they are.
    if (!HasDia(COST_CHANGE)) {
        ZULambdaNotice::Show(PopupCommon::DESC::NOT_ENOUGH_DIA);
        return;
    }
    if (ZUPVPController* pvp = ZUPVPController::Find())
        pvp->RequestPVPMatch(true);
    // The next opponent's refresh makes it pressable again.
    if (engine::Button* start = _btnStartPvp.get())
        start->set_interactable(false);
}

// Makes the frame components for the four groups of slots. Later refreshes refill these same
// frames, so reopening the popup doesn't build them again.
void PopupPvpMatch::LoadOnce()
{
    isLoaded = true;
    _minionFrameMy = PvpFrames::Make<FrameMinion>(_minionMy);
    _minionFrameEnemy = PvpFrames::Make<FrameMinion>(_minionEnemy);
    _relicFrameMy = PvpFrames::Make<FrameRelic>(_relicMy);
    _relicFrameEnemy = PvpFrames::Make<FrameRelic>(_relicEnemy);
}

void PopupPvpMatch::RefreshWithMatchedEnemy()
{
    // Repeated here in case the buttons weren't yet known at awake; once bound, the call returns
    // at once.
    BindButtons();
    if (!isLoaded)
        LoadOnce();
    const ZUPVPController* pvp = ZUPVPController::Find();
    if (!pvp)
        return;
    using PvpTexts::Set;
    using engine::text::format;
    // Ends the wait that ClickChange began by switching Start off.
    if (engine::Button* start = _btnStartPvp.get())
        start->set_interactable(true);
    ZULocalUser& user = ZULocalUser::Instance();
    Set(_tDia.get(), format("{0}", user.GetToken(TOKEN::DIAMOND).GetLongForSecure()));
    PvpTexts::SetFlag(_imgNation.get(), *pvp, pvp->GetNation());
    PvpTexts::SetFlag(_imgEnamyNation.get(), *pvp, pvp->GetLastEnemyNation());
    // The colon belongs to the localization key. The markup here is the popup's own and wraps the
    // label, not the time.
    Set(_tLeagueSec.get(), format("<color=#FFE7BDFF>{0}</color> {1}", PvpTexts::Localized("uiWeekLeagueClose:"),
                                  ZUFormatter::GetFormatedDateDiff(pvp->GetSecCloseLeague())));
    // Player names are the server's text: never markup.
    Set(_tUserName.get(), RichText::EscapeRichText(user.GetUserName()));
    Set(_tEnemyUID.get(), RichText::EscapeRichText(pvp->GetLastEnemyUid()));
    Set(_tEnemyName.get(), RichText::EscapeRichText(pvp->GetLastEnemyName()));
    Set(_tRating.get(), format("{0}", pvp->GetPvpRating()));
    Set(_tEnemyRating.get(), format("{0}", pvp->GetLastEnemyRating()));
    const ZUPVPController::WinLose mine = pvp->GetWinLose();
    Set(_tAtkWinLose.get(), PvpTexts::WinLoseLine("uiAttack", mine.winAtk, mine.loseAtk));
    Set(_tDefWinLose.get(), PvpTexts::WinLoseLine("uiDefense", mine.winDef, mine.loseDef));
    // The opponent's results are shown when their data carries the current league's version;
    // otherwise a single notice takes the place of both lines.
    if (pvp->GetLastEnemyLeagueVer() == pvp->GetLeagueVer()) {
        const ZUPVPController::WinLose theirs = pvp->GetEnemyWinLose();
        Set(_tEnemyAtkWinLose.get(), PvpTexts::WinLoseLine("uiAttack", theirs.winAtk, theirs.loseAtk));
        Set(_tEnemyDefWinLose.get(), PvpTexts::WinLoseLine("uiDefense", theirs.winDef, theirs.loseDef));
    } else {
        Set(_tEnemyAtkWinLose.get(), PvpTexts::Localized("uiEnemyPvpNotInclude"));
        // Emptied so that the previous opponent's defence line doesn't remain under the notice.
        Set(_tEnemyDefWinLose.get(), "");
    }

    // std::stable_sort wants a "comes before" test, so the three-way result is narrowed to "below
    // 0". Equal items give false both ways and keep the order they had in the source list.
    const auto byReinforce = [](const ZUItem& x, const ZUItem& y) { return CompareReinforce(x, y) < 0; };
    const auto byLevel = [](const PvpEnemyData& x, const PvpEnemyData& y) {
        return CompareReinforcePVPData(x, y) < 0;
    };
    const auto itemFields = [](const ZUItem& item) { return std::pair{item._index, item._reinforce}; };

    // The member list is reused, so it is emptied before the deck is gathered again. With no item
    // controller it stays empty, and the frames are filled from an empty list.
    _deckMinions.clear();
    if (const ZUItemController* items = engine::find_first<ZUItemController>())
        for (const ZUMinionData& m : items->GetAllItemList())
            if (m._isOnDeck)
                _deckMinions.push_back(m);
    std::stable_sort(_deckMinions.begin(), _deckMinions.end(), byReinforce);
    PvpFrames::Fill(_minionFrameMy, _deckMinions, itemFields);

    // Sorting works on this copy and leaves the controller's own order alone. Levels 5, 9, 9
    // become 9, 9, 5, with the two nines in their former order.
    _enemyMinions = pvp->GetPvpMinions();
    std::stable_sort(_enemyMinions.begin(), _enemyMinions.end(), byLevel);
    PvpFrames::Fill(_minionFrameEnemy, _enemyMinions, PvpFrames::EnemyFields);
    _enemyMinions.clear();

    _deckRelics.clear();
    // Relics carry no deck flag that is read here; the controller is asked by id instead.
    if (const ZURelicController* relics = engine::find_first<ZURelicController>())
        for (const ZURelicData& r : relics->GetAllItemList())
            if (relics->IsOnDeck(r._id))
                _deckRelics.push_back(r);
    std::stable_sort(_deckRelics.begin(), _deckRelics.end(), byReinforce);
    PvpFrames::Fill(_relicFrameMy, _deckRelics, itemFields);

    _enemyRelics = pvp->GetPvpRelics();
    std::stable_sort(_enemyRelics.begin(), _enemyRelics.end(), byLevel);
    PvpFrames::Fill(_relicFrameEnemy, _enemyRelics, PvpFrames::EnemyFields);
    _enemyRelics.clear();

    Set(_tPvpTicket.get(), PvpTexts::Tickets(pvp->GetTickets()));
}
