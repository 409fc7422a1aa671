#pragma once
// The PVP panel's builders: the league view over the lower panels
// ("MainScreen/Pvp/Main", with the four page toggles and the empty "Pages"
// they switch), the in-battle view ("BattleView/PvpIngame", with the
// opponent's three spell buttons) and the loading curtain
// ("BattleView/PvpLoading"). BuildPvpPanel hands them to the scene's PVP
// controller.
#include <array>

#include "engine/GameObject.h"
#include "engine/ui/Toggle.h"

class ZUPvp;

namespace PvpPanelBuilder {

inline constexpr const char* PANEL_NAME = "Pvp";
inline constexpr const char* INGAME_NAME = "PvpIngame";
inline constexpr const char* LOADING_NAME = "PvpLoading";
inline constexpr const char* PAGES_NAME = "Pages";

// The panel under `mainScreen` and its views; both start hidden. Null (logged)
// without a battle view.
ZUPvp* BuildPvpPanel(engine::GameObject& mainScreen);

} // namespace PvpPanelBuilder
