/*
 * On start, clears the click handlers of the button on its own object, then adds one opening the
 * relic book.
 */
#include "collection/screens/IngameBookRelics.h"

#include "collection/screens/MinionScreenKit.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"

void IngameBookRelics::start()
{
    if (engine::Button* button = game_object().get<engine::Button>()) {
        button->on_click.remove_all();
        button->on_click.add([] { MinionScreenKit::Show(POPUP::BOOK_RELICS, 0, 0); }, this);
    }
}
