#pragma once
// The tutorial panel, the rebirth popup and the rebirth level popup, built
// as resources; and the tutorial controller under the battle controller.
#include "engine/GameObject.h"

class GameRegistry;

namespace TutorialScreens {

void Register(GameRegistry& registry);
// The battle view's rebirth button, beside the stage counter: it opens the
// rebirth popup (or says it is too early).
void BuildInMainScreen(engine::GameObject& mainScreen);
inline constexpr const char* REBIRTH_BUTTON = "BtnRebirth";
// Below it, the rebirth level badge; both show in stage battles only.
inline constexpr const char* REBIRTH_LEVEL_ICON = "RebirthLevel";

} // namespace TutorialScreens
