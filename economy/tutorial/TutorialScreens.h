#pragma once
// The tutorial panel, the rebirth popup and the rebirth level popup, built
// as resources; and the tutorial controller under the battle controller.
class GameRegistry;

namespace TutorialScreens {

void Register(GameRegistry& registry);

} // namespace TutorialScreens
