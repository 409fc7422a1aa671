/*
 * Replaces the handlers of its button, if there is one, with an empty one.
 */
#include "server/screens/OptionJustLogout.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"

void OptionJustLogout::start()
{
    if (auto* button = game_object().get<engine::Button>()) {
        button->on_click.remove_all();
        button->on_click.add([] {}, this);
    }
}
