#pragma once
// Colours a tab's label by its toggle: dark brown on, faded brown off.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Color.h"
#include "engine/ui/Text.h"

class TextToggle : public engine::Component {
public:
    engine::Ref<engine::Text> _TextTab;
    engine::Color _onColor{50.0f / 255.0f, 33.0f / 255.0f, 9.0f / 255.0f, 1.0f};
    engine::Color _offColor{166.0f / 255.0f, 137.0f / 255.0f, 119.0f / 255.0f, 1.0f};

    void ToggleColor(bool isOn)
    {
        if (auto* t = _TextTab.get())
            t->set_color(isOn ? _onColor : _offColor);
    }
};
