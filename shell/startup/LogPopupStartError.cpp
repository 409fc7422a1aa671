/*
 * Binds the button at start; a press asks for the community page first and then hides the notice.
 */
#include "shell/startup/LogPopupStartError.h"

#include "shell/startup/WebPage.h"

void LogPopupStartError::start()
{
    if (engine::Button* btn = _btn.get()) {
        btn->on_click.remove_all();
        btn->on_click.add(
            [this] {
                WebPage::OpenCommunity();
                game_object().set_active(false);
            },
            this);
    }
}
