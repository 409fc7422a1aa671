#pragma once
// A button that greys its labels while it cannot be pressed.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/Text.h"

class DisableButton : public engine::Component {
public:
    static constexpr engine::Color GREY{0.5f, 0.5f, 0.5f, 1.0f};

    engine::Ref<engine::Button> _btn;
    engine::Ref<engine::Text> _T1;
    engine::Ref<engine::Text> _T2; // may be absent
    engine::Color _originColor1 = engine::Color::white();
    engine::Color _originColor2 = engine::Color::white();

    void Interactable(bool isOn);
};
