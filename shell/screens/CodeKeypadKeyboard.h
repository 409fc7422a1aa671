#pragma once
// Lets the keyboard type on a code keypad: each letter or digit typed presses
// that key's button ("Key_<C>", letters as capitals), Backspace "KeyBack".
// Only while the keypad's popup is the top one and no input field has the
// focus, so typing elsewhere never reaches a hidden keypad. A component of
// the "Keypad" object (CodeKeypad::Build adds it).
#include "engine/Component.h"

class CodeKeypadKeyboard : public engine::Component {
protected:
    void update() override;
};
