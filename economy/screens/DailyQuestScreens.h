#pragma once
// The daily quest screens' builders: the popup (63) with its row resource,
// the reward effect popup (64), and the battle screen's daily-quest button
// with its badge, whose action the battle controller binds at every
// rebuild.
#include "engine/GameObject.h"
#include "engine/ResourceRegistry.h"

namespace DailyQuestScreens {

// Below "BattleView" of the main screen.
inline constexpr const char* BUTTON_NAME = "BtnDailyQuest";

void Register(engine::ResourceRegistry& registry);
// The button with its badge in the battle view; logged and left out when
// the main screen has no battle view.
void BuildInMainScreen(engine::GameObject& mainScreen);

} // namespace DailyQuestScreens
