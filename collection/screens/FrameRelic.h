#pragma once
// A relic's icon ("UI/Common/Frame Relic"), shared by every screen that
// shows a relic: the icon (white when on, grey when not), the rank badge
// (clamped to 0..7), the icon of the relic's price token, the "+N"
// reinforce label above 0, and optionally a press action. The button stays
// interactable either way; without an action a press shows nothing.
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

class FrameRelic : public engine::Component {
public:
    static constexpr const char* RESOURCE = "UI/Common/Frame Relic";
    static constexpr engine::Color GREY{0.65f, 0.65f, 0.65f, 1.0f};

    engine::Ref<engine::Text> _tReinforce;
    engine::Ref<engine::Image> _imgRelic;
    engine::Ref<engine::Image> _imgRank;
    engine::Ref<engine::Image> _imgCostToken;
    engine::Ref<engine::Button> _btn; // may be absent
    std::array<std::string, 8> _sprRank;

    void Reset(int32_t index, int32_t reinforce, bool isOn, std::function<void()> ua = {});
    void ResetReinforce(int32_t reinforce);
    void Hide();
    bool IsShown() const;
    bool IsOn() const { return _isOn; }

    // A frame made from RESOURCE under `holder`, stretched over it; null
    // (logged by the registry) when it builds none.
    static FrameRelic* CreateIn(engine::GameObject* holder);

private:
    bool _isOn = true;
};
