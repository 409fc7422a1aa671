#pragma once
// The treasure boxes' and the attendance reward's parts of the main screen:
// the attendance button (AttendReward) in the battle view under the rebirth
// button, hidden until the box controller shows it; the "+amount" flashes
// (FXGetToken) of the gold and dia a box or the gift pays, just under their
// token bar slots and in front of the rest of the header; and the slots
// themselves handed to the box controller for its flying icons. A missing
// piece is logged and left out.
#include <string>

#include "engine/GameObject.h"
#include "state/LocalUserEnums.h"

namespace BoxScreens {

// Below "BattleView" of the main screen.
inline constexpr const char* ATTEND_BUTTON = "BtnAttendReward";
// Below "Header": the flash of a token, "FxGetToken{n}".
std::string FlashName(TOKEN token);

void BuildInMainScreen(engine::GameObject& mainScreen);

} // namespace BoxScreens
