/*
 * Fills the league view from the controller that ZUPVPController::Find() returns, and switches its
 * controls on and off. Show clears the view while the controller is not yet loaded. RefreshInfo
 * marks it loaded, writes the values and enables the controls, while RefreshLeagueClose clears
 * again and puts notices in the titles. The match button's handler looks the controller up at each
 * click, so it holds no pointer from the time it was added.
 */
#include "modes/screens/ZUPvpMain.h"

#include <algorithm>
#include <cstdint>

#include "data/Defs.h"
#include "data/ZUFormatter.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "modes/ZUPVPController.h"
#include "modes/screens/PvpTexts.h"
#include "shell/PopupManager.h"
#include "shell/RichText.h"
#include "state/ZULocalUser.h"

namespace {

// 7 days of 86400 seconds each.
constexpr int SECONDS_PER_WEEK = 604800;

void ShowPopup(POPUP popup)
{
    if (PopupManager* pm = PopupManager::Instance())
        pm->Show(popup, 0, engine::Value(int32_t{0}));
}

} // namespace

void ZUPvpMain::Show(bool isShow)
{
    game_object().set_active(isShow);
    if (!isShow)
        return;
    ZUPVPController* pvp = ZUPVPController::Find();
    // Once RefreshInfo has set the loaded flag, reopening the view keeps the values it already
    // shows.
    if (pvp && !pvp->IsLoaded())
        Clear();
    if (engine::Button* match = _btnMatch.get()) {
        // Show runs at each opening, so the old handler goes first; otherwise one click would act
        // once per earlier opening.
        match->on_click.remove_all();
        match->on_click.add([] {
            ZUPVPController* c = ZUPVPController::Find();
            if (!c)
                return;
            if (c->IsAlreadyMatched())
                ShowPopup(POPUP::PVP_MATCH);
            else
                c->RequestPVPMatch(false);
        });
    }
}

void ZUPvpMain::SetControlsInteractable(bool isOn)
{
    if (engine::Button* match = _btnMatch.get())
        match->set_interactable(isOn);
    for (const auto& toggle : {_toggleRanking, _toggleRecord, _toggleTop100})
        if (engine::Toggle* t = toggle.get())
            t->set_interactable(isOn);
}

void ZUPvpMain::Clear()
{
    PvpTexts::Set(_tRating.get(), "...");
    PvpTexts::Set(_tTickets.get(), engine::text::format("({0}/{1})", "?", Defs::NUM_PVP_TICKET));
    PvpTexts::Set(_tRemainTime.get(), "");
    SetControlsInteractable(false);
}

void ZUPvpMain::RefreshInfo()
{
    ZUPVPController* pvp = ZUPVPController::Find();
    if (!pvp)
        return;
    pvp->SetLoaded(true);
    const int secClose = pvp->GetSecCloseLeague();
    PvpTexts::Set(_tTitle.get(),
                  engine::text::format(
                      "<color=#ffffff>{0}</color> <color=#FFE7BDFF>({1}</color> {2}<color=#FFE7BDFF>)</color>",
                      PvpTexts::Localized("uiLeagueTitle"), PvpTexts::Localized("uiWeekLeagueClose:"),
                      ZUFormatter::GetFormatedDateDiff(secClose)));
    // The league ends after the rest of this week plus the full weeks left: 3600 seconds and 2
    // weeks give 3600 + 1209600 = 1213200. The sum is 64-bit because 3551 weeks already exceed
    // INT32_MAX; it is capped there before the cast.
    const int64_t monthly = static_cast<int64_t>(secClose) + int64_t{pvp->GetWeekNumRemain()} * SECONDS_PER_WEEK;
    PvpTexts::Set(_tMonthlyLeagueRemainTime.get(),
                  engine::text::format("<color=#FFE7BDFF>{0} </color>{1}<color=#FFE7BDFF></color>",
                                       PvpTexts::Localized("uiLeagueClose:"),
                                       ZUFormatter::GetFormatedDateDiff(
                                           static_cast<int32_t>(std::min<int64_t>(monthly, INT32_MAX)))));
    PvpTexts::Set(_tName.get(), RichText::EscapeRichText(ZULocalUser::Instance().GetUserName()));
    PvpTexts::Set(_tRating.get(), engine::text::format("{0}", pvp->GetPvpRating()));
    PvpTexts::Set(_tTickets.get(), PvpTexts::Tickets(pvp->GetTickets()));
    PvpTexts::Set(_tRemainTime.get(), PvpTexts::RefillTime(pvp->GetTicketRemainTime()));
    SetControlsInteractable(true);
    if (engine::Button* old = _btnOldTop100.get()) {
        // League number 0 leaves the button disabled. SetControlsInteractable does not cover this
        // button, so its state is set here.
        old->set_interactable(pvp->GetLeagueNum() != 0);
        old->on_click.remove_all();
        old->on_click.add([] { ShowPopup(POPUP::OLD_LEAGUE_TOP100); });
    }
}

void ZUPvpMain::RefreshLeagueClose()
{
    Clear();
    PvpTexts::Set(_tTitle.get(), engine::text::format("<color=#ffffff>{0}</color> <color=#FFE7BDFF>{1}</color>",
                                                      PvpTexts::Localized("uiWeekLeagueClose:"),
                                                      PvpTexts::Localized("uiWeekLeagueCloseDesc")));
    const ZUPVPController* pvp = ZUPVPController::Find();
    // With 0 weeks remaining the monthly league closes together with this week; otherwise its line
    // keeps the text it had, since Clear does not touch it.
    if (pvp && pvp->GetWeekNumRemain() == 0)
        PvpTexts::Set(_tMonthlyLeagueRemainTime.get(),
                      engine::text::format("<color=#ffffff>{0}</color> <color=#FFE7BDFF>{1}</color>",
                                           PvpTexts::Localized("uiLeagueClose:"),
                                           PvpTexts::Localized("uiLeagueCloseDesc")));
}
