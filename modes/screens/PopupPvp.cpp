/*
 * Shows the player's rating, tickets and refill time as they stand when the panel opens, and links
 * the match button to the match popup.
 */
#include "modes/screens/PopupPvp.h"

#include "data/Defs.h"
#include "engine/Text.h"
#include "modes/ZUPVPController.h"
#include "modes/screens/PvpTexts.h"
#include "shell/PopupManager.h"

void PopupPvp::BindMatch()
{
    engine::Button* match = _btnMatch.get();
    // Awake, start and GoActive all come here. The flag is set once a button exists, so a missing
    // one is tried again later, while a bound one doesn't get a second listener.
    if (_isBound || !match)
        return;
    _isBound = true;
    match->on_click.add([] {
        if (PopupManager* pm = PopupManager::Instance())
            pm->Show(POPUP::PVP_MATCH, 0, engine::Value(int32_t{0}));
    });
}

void PopupPvp::GoActive()
{
    BindMatch();
    const ZUPVPController* pvp = ZUPVPController::Find();
    if (!pvp)
        return;
    using engine::text::format;
    PvpTexts::Set(_tRating.get(), format("{0}", pvp->GetPvpRating()));
    PvpTexts::Set(_tTickets.get(), format("{0}/{1}", pvp->GetTickets(), Defs::NUM_PVP_TICKET));
    PvpTexts::Set(_tRemainTime.get(), PvpTexts::RefillTime(pvp->GetTicketRemainTime()));
}
