/*
 * Lays out a grid of caption buttons and lets the caller turn each into a key through addKey.
 * CodeKeypadKeyboard finds the buttons by the names given here, so the two must change together.
 */
#include "shell/screens/CodeKeypad.h"

#include <string>

#include "engine/Objects.h"
#include "shell/screens/CodeKeypadKeyboard.h"
#include "shell/screens/ScreenParts.h"

namespace CodeKeypad {

namespace {
constexpr int KEYPAD_COLUMNS = 6;
constexpr float KEY_SIZE = 70.0f;
constexpr float KEY_GAP = 80.0f;
} // namespace

engine::GameObject& Build(engine::GameObject& panel, float top, const AddKey& addKey)
{
    engine::GameObject& keypad = engine::create_object("Keypad", &panel);
    keypad.rect().stretch();
    keypad.add_component<CodeKeypadKeyboard>();
    int index = 0;
    // index runs on through all keys: the 36 characters fill rows 0 to 5, and KeyBack and KeyReset
    // start row 6.
    auto key = [&](const std::string& name, const std::string& caption, char ch, bool isBack, bool isReset) {
        const int column = index % KEYPAD_COLUMNS;
        const int row = index / KEYPAD_COLUMNS;
        ++index;
        // Centres the columns: column 0 lies at -2.5 * 80 = -200, column 5 at 200.
        const float x = (static_cast<float>(column) - (KEYPAD_COLUMNS - 1) / 2.0f) * KEY_GAP;
        const float y = top - static_cast<float>(row) * KEY_GAP;
        engine::Button& button = ScreenParts::CaptionButton(name, keypad, {x, y}, {KEY_SIZE, KEY_SIZE}, caption);
        addKey(button.game_object(), ch, isBack, isReset);
    };
    for (const char* c = KEYPAD_CHARACTERS; *c != '\0'; ++c)
        key(std::string("Key_") + *c, std::string(1, *c), *c, false, false);
    key("KeyBack", "<-", '\0', true, false);
    key("KeyReset", "C", '\0', false, true);
    return keypad;
}

} // namespace CodeKeypad
