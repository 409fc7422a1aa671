/*
 * Wires a button to a currency change taken from two input widgets. Nothing is read until the
 * press, so the amount, the picked currency and _isSpend count as they stand at that moment.
 */
#include "shell/debug/TestAddToken.h"

#include <spdlog/spdlog.h>

#include <charconv>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "state/ZULocalUser.h"

void TestAddToken::start()
{
    auto* button = game_object().get<engine::Button>();
    if (!button)
        return;
    // Earlier listeners go first, so that one press applies the amount once.
    button->on_click.remove_all();
    button->on_click.add([self = engine::Ref<TestAddToken>(this)] {
        if (TestAddToken* t = self.get())
            t->Apply();
    });
}

void TestAddToken::Apply()
{
    const engine::Dropdown* type = _typeToken.get();
    const engine::InputField* value = _tokenVal.get();
    if (!type || !value)
        return;
    const std::string& text = value->text();
    int amount = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), amount);
    // The end check refuses trailing characters: "12a" parses as 12 but stops before the "a". A
    // leading space or plus sign also fails, while "-5" passes as a negative amount.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        spdlog::warn("TestAddToken: \"{}\" is not a whole number", text);
        return;
    }
    const int index = type->value();
    // The dropdown's options must keep the order of CURRENCIES, because the index is used
    // directly.
    if (index < 0 || index >= static_cast<int>(CURRENCIES.size()))
        return;
    const TOKEN token = CURRENCIES[static_cast<size_t>(index)];
    if (_isSpend)
        ZULocalUser::Instance().SpendToken(token, ZUDouble(amount));
    else
        ZULocalUser::Instance().AddToken(token, ZUDouble(amount));
}
