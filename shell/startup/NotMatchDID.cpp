/*
 * Binds the button at start and leaves both texts as they are.
 */
#include "shell/startup/NotMatchDID.h"

#include "shell/startup/WebPage.h"

void NotMatchDID::start()
{
    if (engine::Button* btn = _btn.get()) {
        btn->on_click.remove_all();
        btn->on_click.add([] { WebPage::OpenCommunity(); }, this);
    }
}
