#pragma once
// Builders shared by the minion tab's screen resources (sizes in 640-unit
// reference sizes, as ScreenParts).
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Image.h"

namespace MinionBuildParts {

engine::Image& Picture(engine::GameObject& obj, std::string sprite, bool takesHits = false);
// A stretched child of `parent`.
engine::GameObject& Cover(std::string name, engine::GameObject& parent);
// A list row of `size` units, hanging from the top of its parent.
engine::GameObject& Row(std::string name, engine::GameObject* parent, engine::Vec2 size);
// An empty square place that a portrait fills.
engine::GameObject& Holder(std::string name, engine::GameObject& parent, engine::Vec2 position, float size);

} // namespace MinionBuildParts
