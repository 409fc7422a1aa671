#pragma once
// The screen resources of the save transfer: the save popup
// ("UI/Popup/Option Save") and the load popup with its keypad
// ("UI/Popup/Option Load"). Registering replaces their placeholders.
#include "engine/ResourceRegistry.h"
#include "shell/screens/CodeKeypad.h"

namespace TransferScreens {

// The load popup's keys (CodeKeypad): one key per character ("Key_<c>"),
// beside "KeyBack" and "KeyReset".
inline constexpr const char* KEYPAD_CHARACTERS = CodeKeypad::KEYPAD_CHARACTERS;

void Register(engine::ResourceRegistry& registry);

} // namespace TransferScreens
