/*
 * Makes a tap on the button open the offer wall, which is looked up at each tap; without one the
 * tap does nothing.
 */
#include "shell/main/IngameWallAd.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/Objects.h"
#include "shell/main/IOfferWall.h"

void IngameWallAd::start()
{
    auto* button = game_object().get<engine::Button>();
    if (!button)
        return;
    button->on_click.remove_all();
    button->on_click.add([] {
        if (IOfferWall* wall = engine::find_first<IOfferWall>())
            wall->ShowOfferWallTapJoy();
    }, engine::Ref<engine::Object>(this));
}
