/*
 * Binds both buttons at start in place of any earlier handlers; of the two, only the later button
 * hides the notice.
 */
#include "shell/startup/GotoUpdateMinor.h"

#include "engine/Objects.h"
#include "shell/startup/WebPage.h"

void GotoUpdateMinor::start()
{
    if (engine::Button* btn = _btnGotoUpdate.get()) {
        btn->on_click.remove_all();
        btn->on_click.add([] { WebPage::OpenStore(); }, this);
    }
    if (engine::Button* btn = _btnLator.get()) {
        btn->on_click.remove_all();
        btn->on_click.add(
            [this] {
                game_object().set_active(false);
                // Looked up by name on the press, not when binding.
                engine::send(engine::find("Camera_main"), "RunMain");
            },
            this);
    }
}
