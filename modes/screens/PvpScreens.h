#pragma once
// The PVP entry of the main screen: the battle view's PVP button
// ("BattleView/BtnPvp"), whose action the battle controller binds at each
// rebuild (enter the league once the stage-50 tutorial is done), and the
// PVP panel it opens (PvpPanelBuilder).
#include "engine/GameObject.h"

namespace PvpScreens {

inline constexpr const char* BUTTON_NAME = "BtnPvp";

void BuildInMainScreen(engine::GameObject& mainScreen);

} // namespace PvpScreens
