/*
 * Makes the button on its own object open the friends popup, replacing the handlers the button
 * had; without a button it does nothing.
 */
#include "server/screens/IngameKakaoFriends.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "shell/PopupManager.h"

void IngameKakaoFriends::start()
{
    auto* button = game_object().get<engine::Button>();
    if (!button)
        return;
    button->on_click.remove_all();
    button->on_click.add([] {
        if (PopupManager* pm = PopupManager::Instance())
            pm->Show(POPUP::FRIENDS_KAKAO, 0, engine::Value(int32_t{0}));
    }, this);
}
