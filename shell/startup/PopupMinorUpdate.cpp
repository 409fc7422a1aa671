/*
 * Rebinds the update button, if one is set, to the store page on each show.
 */
#include "shell/startup/PopupMinorUpdate.h"

#include "shell/startup/WebPage.h"

void PopupMinorUpdate::GoActive()
{
    if (engine::Button* btn = _btnGotoUpdate.get()) {
        btn->on_click.remove_all();
        btn->on_click.add([] { WebPage::OpenStore(); }, this);
    }
}
