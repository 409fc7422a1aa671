/*
 * Ties the panel's button to the tutorial panel, so that a press ends the current step through
 * CloseTuto; Init has to supply the tutorial before the first press, not before start.
 */
#include "economy/tutorial/ZUHowToUse.h"

#include <spdlog/spdlog.h>

#include "economy/tutorial/ZUTutorial.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"

void ZUHowToUse::Init(ZUTutorial* t) { _tuto = t; }

void ZUHowToUse::start()
{
    engine::Button* button = game_object().get_in_children<engine::Button>(true);
    if (!button) {
        spdlog::error("ZUHowToUse: no button on {}", path());
        return;
    }
    button->on_click.remove_all();
    button->on_click.add([this] { Close(); }, engine::Ref<engine::Object>(this));
}

void ZUHowToUse::Close()
{
    ZUTutorial* tuto = _tuto.get();
    // Checked before hiding, so a panel that cannot close the step stays in sight.
    if (!tuto) {
        spdlog::error("ZUHowToUse: no tutorial panel; the step stays open");
        return;
    }
    game_object().set_active(false);
    tuto->CloseTuto();
}
