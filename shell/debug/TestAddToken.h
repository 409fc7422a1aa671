#pragma once
// Developer tool: the button on this object adds (or, with _isSpend, spends)
// the amount typed in _tokenVal of the currency picked in _typeToken:
// 0 DIAMOND, 1 MEDAL, 2 HONOR, 3-7 MATERIAL_0-4. Nothing goes to the server,
// so diamonds changed here are not reconciled. An amount that is not a whole
// number changes nothing (logged). Present only in developer runs and tests.
#include <array>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "state/LocalUserEnums.h"

namespace engine {
class Dropdown;
class InputField;
} // namespace engine

class TestAddToken : public engine::Component {
public:
    static constexpr std::array<TOKEN, 8> CURRENCIES{TOKEN::DIAMOND,    TOKEN::MEDAL,      TOKEN::HONOR,
                                                     TOKEN::MATERIAL_0, TOKEN::MATERIAL_1, TOKEN::MATERIAL_2,
                                                     TOKEN::MATERIAL_3, TOKEN::MATERIAL_4};

    engine::Ref<engine::Dropdown> _typeToken;
    engine::Ref<engine::InputField> _tokenVal;
    bool _isSpend = false;

    // What the button does.
    void Apply();

protected:
    void start() override;
};
