#pragma once
// The code keypad the load popup and the coupon popup share: one key per
// character of KEYPAD_CHARACTERS ("Key_<c>"), then "KeyBack" and "KeyReset",
// in rows of six under a "Keypad" object. Each popup gives its own key
// component through `addKey`. The keyboard types on it too
// (CodeKeypadKeyboard).
#include <functional>

#include "engine/GameObject.h"

namespace CodeKeypad {

inline constexpr const char* KEYPAD_CHARACTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// Called for every key's object with the character it types (0 for the
// back and reset keys) and which of the two it is.
using AddKey = std::function<void(engine::GameObject& key, char ch, bool isBack, bool isReset)>;

// The keypad under `panel`; the first row's centre lies `top` units above
// the panel's centre.
engine::GameObject& Build(engine::GameObject& panel, float top, const AddKey& addKey);

} // namespace CodeKeypad
