/*
 * Adds a click handler to the button on its own object at the start; without one it does nothing.
 */
#include "modes/screens/BtnPvp.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "modes/ZUPVPController.h"

void BtnPvp::start()
{
    engine::Button* button = game_object().get<engine::Button>();
    if (!button)
        return;
    // The controller is looked up at each click, so it may appear after this button.
    button->on_click.add([] {
        if (ZUPVPController* pvp = ZUPVPController::Find())
            pvp->RequestPVPEnter();
    });
}
