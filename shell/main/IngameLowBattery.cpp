/*
 * Ties the toggle on its object to the alpha of the cover image.
 */
#include "shell/main/IngameLowBattery.h"

#include "engine/GameObject.h"
#include "engine/ui/Toggle.h"

void IngameLowBattery::start()
{
    // Runs before the toggle lookup, so the cover is cleared even on an object without a toggle.
    Cover(false);
    auto* toggle = game_object().get<engine::Toggle>();
    if (!toggle)
        return;
    toggle->on_value_changed.remove_all();
    toggle->on_value_changed.add([this](bool isOn) { Cover(isOn); }, engine::Ref<engine::Object>(this));
}

void IngameLowBattery::Cover(bool on)
{
    if (auto* image = _imgLowBattery.get())
        image->set_color(on ? COVER : COVER.with_alpha(0.0f));
}
