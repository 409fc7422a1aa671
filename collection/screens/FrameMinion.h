#pragma once
// A minion's portrait ("UI/Common/Frame Minion"), shared by every screen that
// shows a minion: the icon (white when on, grey when not), the rank frame of
// its rank (clamped to 0..7), the "+N" reinforcement when not 0, and
// optionally a press action.
#include <array>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class FrameMinion : public engine::Component {
public:
    static constexpr const char* RESOURCE = "UI/Common/Frame Minion";
    static constexpr engine::Color GREY{0.7f, 0.7f, 0.7f, 1.0f};

    engine::Ref<engine::Text> _tReinforce;
    engine::Ref<engine::Image> _imgMinion;
    engine::Ref<engine::Image> _imgRank;
    engine::Ref<engine::Button> _btn; // may be absent
    std::array<std::string, 8> _sprRank;

    // Shows the widget. With an action the portrait is pressable and the
    // action replaces every earlier listener; without one it is not.
    void Reset(int32_t index, int32_t reinforce, bool isOn, std::function<void()> ua = {});
    void Hide();
    bool IsShown() const;
    bool IsOn() const { return _isOn; }

    // A portrait made from RESOURCE under `holder`, stretched over it; null
    // (logged by the registry) when it builds none.
    static FrameMinion* CreateIn(engine::GameObject* holder);

private:
    bool _isOn = true;
};
