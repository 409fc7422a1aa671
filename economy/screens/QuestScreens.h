#pragma once
// The quest screens' builders: the quest tab's panel (PanelQuest with its top
// bar and list), the list's row resource and the three offline report popups
// (26, 27, 28) and the quest detail popup (22).
#include <string>

#include "engine/GameObject.h"
#include "engine/ResourceRegistry.h"

namespace QuestScreens {

// The row template's resource.
inline constexpr const char* ROW_RESOURCE = "UI/Main/Quest Element";

// The quest tab's panel, `name` under `panels`, stretched over it.
engine::GameObject& BuildPanel(const std::string& name, engine::GameObject& panels);
// The row resource and the report popups.
void Register(engine::ResourceRegistry& registry);

} // namespace QuestScreens
