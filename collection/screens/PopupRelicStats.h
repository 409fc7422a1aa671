#pragma once
// POPUP_RELIC_SPEC (argument = a relic index): the relic's frame, name and
// effect at its base value.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "shell/IPopup.h"

class FrameRelic;

class PopupRelicSpec : public engine::Component, public IPopup {
public:
    static constexpr const char* EFFECT_FORMAT = "{0}: <color=#ffffff>{1}%</color>";

    engine::Ref<engine::GameObject> _imgItem;
    engine::Ref<engine::Text> _tItemName;
    engine::Ref<engine::Text> _tItemDesc;
    engine::Ref<FrameRelic> _frameRelic;

    void GoActive() override;
    void GoActive(PopupAction) override {}

private:
    bool _isLoaded = false;
};
