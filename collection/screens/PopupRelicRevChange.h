#pragma once
// POPUP_RELIC_REV_CHANGE (argument = a material relic index): the owned
// relics of that index that may serve (at most twelve, least reinforced
// first, never the evolving relic); a press makes that relic the material,
// closes the popup and runs the caller's action. Each frame's press keeps
// the id it was drawn with.
#include <array>

#include "collection/screens/RevScreens.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "shell/IPopup.h"

class FrameRelic;

class PopupRelicRevChange : public engine::Component, public IPopup {
public:
    static constexpr int SLOTS = RevScreens::CHOICES;

    std::array<engine::Ref<engine::GameObject>, SLOTS> _imgs;
    std::array<engine::Ref<FrameRelic>, SLOTS> _frameRelics;

    void GoActive() override {}
    void GoActive(PopupAction action) override;

private:
    PopupAction _action;
    bool _isLoaded = false;
};
