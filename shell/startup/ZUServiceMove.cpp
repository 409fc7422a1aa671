/*
 * Binds the panel's two buttons once at start; SetCode turns the panel into a plain display of a
 * code.
 */
#include "shell/startup/ZUServiceMove.h"

#include "shell/PopupManager.h"

void ZUServiceMove::start()
{
    if (engine::Button* btn = _btnClose.get()) {
        btn->on_click.remove_all();
        btn->on_click.add([this] { game_object().set_active(false); }, this);
    }
    if (engine::Button* btn = _btnGotoSave.get()) {
        btn->on_click.remove_all();
        btn->on_click.add(
            [this] {
                // The panel hides before the load popup opens, and does so even when there is no
                // popup manager.
                game_object().set_active(false);
                if (PopupManager* pm = PopupManager::Instance())
                    pm->Show(POPUP::LOAD, 0, engine::Value(int32_t{0}));
            },
            this);
    }
}

void ZUServiceMove::SetCode(const std::string& code)
{
    // Nothing here shows the button again afterwards.
    if (engine::Button* btn = _btnGotoSave.get())
        btn->game_object().set_active(false);
    if (engine::Text* text = _tCode.get())
        text->set_text(code);
}
