/*
 * Binds the button to the store page, dropping any earlier handlers first.
 */
#include "shell/startup/GotoUpdate.h"

#include "shell/startup/WebPage.h"

void GotoUpdate::start()
{
    if (engine::Button* btn = _btnGotoUpdate.get()) {
        btn->on_click.remove_all();
        btn->on_click.add([] { WebPage::OpenStore(); }, this);
    }
}
