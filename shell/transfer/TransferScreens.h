#pragma once
// The screen resources of the save transfer: the save popup
// ("UI/Popup/Option Save") and the load popup with its keypad
// ("UI/Popup/Option Load"). Registering replaces their placeholders.
#include "engine/ResourceRegistry.h"

namespace TransferScreens {

// The characters of the load popup's keys, one key each ("Key_<c>"), beside
// the keys "KeyBack" and "KeyReset".
inline constexpr const char* KEYPAD_CHARACTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

void Register(engine::ResourceRegistry& registry);

} // namespace TransferScreens
