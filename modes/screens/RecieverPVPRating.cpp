/*
 * Writes the PVP rating to its own object's text, from a broadcast value or the one read from the
 * PVP controller.
 */
#include "modes/screens/RecieverPVPRating.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "modes/ZUPVPController.h"

void RecieverPVPRating::TakeControl() { _txt = game_object().get<engine::Text>(); }

int RecieverPVPRating::CurrentValue(const ZUPVPController& pvp) const { return pvp.GetPvpRating(); }

void RecieverPVPRating::Notify(int value)
{
    if (engine::Text* t = _txt.get())
        t->set_text(engine::text::format("{0}", value));
}
