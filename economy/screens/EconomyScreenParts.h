#pragma once
// Builders shared by the quest and daily quest screens, in 640-unit
// reference sizes (see ScreenParts).
#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace EconomyScreenParts {

// An empty object of `size` units at `position` from `anchor` of its parent.
engine::GameObject& Box(const std::string& name, engine::GameObject& parent, engine::Vec2 anchor,
                        engine::Vec2 position, engine::Vec2 size, engine::Vec2 pivot = {0.5f, 0.5f});
// A picture that takes no touches.
engine::Image& Picture(engine::GameObject& obj, const std::string& sprite);
// A button showing a price: the currency's icon and the amount (`cost`), with
// the DisableButton that greys both.
engine::Button& CostButton(const std::string& name, engine::GameObject& parent, engine::Vec2 position,
                           engine::Vec2 size, int token, engine::Ref<engine::Text>& cost);

struct Bar {
    engine::Slider* slider = nullptr;
    // Stretched over the filled share (the bar has no art).
    engine::Image* fill = nullptr;
    engine::GameObject* object = nullptr;
};
// A plain-coloured bar, centred at `position`.
Bar TimeBar(const std::string& name, engine::GameObject& parent, engine::Vec2 position, engine::Vec2 size);

} // namespace EconomyScreenParts
