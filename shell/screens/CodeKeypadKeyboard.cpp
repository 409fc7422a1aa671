/*
 * Turns typed text into clicks on the keypad's own buttons, so typing and pressing run the same
 * handlers. Each update checks the focus and the top popup before it handles the characters in
 * order.
 */
#include "shell/screens/CodeKeypadKeyboard.h"

#include <cctype>
#include <string>

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIEvents.h"
#include "shell/PopupManager.h"

namespace {

// An object counts as lying under itself.
bool IsUnder(const engine::GameObject* o, const engine::GameObject* ancestor)
{
    for (; o; o = o->parent())
        if (o == ancestor)
            return true;
    return false;
}

} // namespace

void CodeKeypadKeyboard::update()
{
    const std::string& typed = engine::app().input().text();
    if (typed.empty() || engine::UIEvents::instance().focused())
        return;
    PopupManager* pm = PopupManager::Instance();
    engine::GameObject* top = pm ? pm->GetLastPopup() : nullptr;
    if (!top || !IsUnder(&game_object(), top))
        return;
    // A 'k' presses Key_K, a blank is skipped. The unsigned char casts matter, as isalnum and
    // toupper are undefined for negative values.
    for (char c : typed) {
        std::string key;
        if (c == '\b')
            key = "KeyBack";
        else if (std::isalnum(static_cast<unsigned char>(c)))
            key = std::string("Key_") + static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        else
            continue;
        if (engine::GameObject* button = game_object().find_child(key))
            if (auto* b = button->get<engine::Button>())
                b->click();
    }
}
