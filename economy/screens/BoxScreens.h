#pragma once
// The treasure boxes' and the attendance reward's parts of the main screen:
// the attendance button (AttendReward) in the battle view under the rebirth
// button, hidden until the box controller shows it; the "+amount" flashes
// (FXGetToken) of the gold and dia a box or the gift pays, under their token
// bar slots; and the slots themselves handed to the box controller for its
// flying icons. A missing piece is logged and left out.
#include "engine/GameObject.h"

namespace BoxScreens {

// Below "BattleView" of the main screen.
inline constexpr const char* ATTEND_BUTTON = "BtnAttendReward";
// Below each token slot of "Header/TokenBarMain".
inline constexpr const char* FLASH_NAME = "FxGetToken";

void BuildInMainScreen(engine::GameObject& mainScreen);

} // namespace BoxScreens
