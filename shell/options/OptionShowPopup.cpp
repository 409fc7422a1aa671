/*
 * Turns a click on the button beside it into a request to PopupManager for the popup stored in
 * _popup; without a manager the click does nothing.
 */
#include "shell/options/OptionShowPopup.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "shell/PopupManager.h"

void OptionShowPopup::awake()
{
    if (engine::Button* button = game_object().get<engine::Button>()) {
        button->on_click.remove_all();
        button->on_click.add([this] { Click(); }, this);
    }
}

void OptionShowPopup::Click()
{
    if (PopupManager* pm = PopupManager::Instance())
        pm->Show(_popup, 0, engine::Value(int32_t{0}));
}
