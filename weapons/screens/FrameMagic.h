#pragma once
// A magic's icon in a frame ("UI/Common/FrameMagic"), shared by the magic
// list and its popups: the bright icon for an opened magic, the grey one
// otherwise, and optionally a click action.
#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class FrameMagic : public engine::Component {
public:
    static constexpr const char* RESOURCE = "UI/Common/FrameMagic";

    engine::Ref<engine::Image> _imgMagic;
    engine::Ref<engine::Button> _btn;

    // Without an action the frame cannot be pressed; with one, the action
    // replaces every earlier listener and the pressable state is left alone.
    void Reset(int index, bool isOn, std::function<void()> ua = {});

    // A frame made from RESOURCE under `panel`, stretched over 0.1 to 0.9
    // of it on both axes; null (logged by the registry) when it builds none.
    static FrameMagic* CreateIn(engine::GameObject* panel);
};
