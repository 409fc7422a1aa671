#pragma once
// POPUP_MINION_REV_CHANGE (argument = a material kind): the owned minions of
// that kind that may serve (at most twelve, lowest reinforcement first); a
// press makes that minion the material, closes the popup and runs the
// caller's action. Each portrait's press keeps the id it was drawn with.
#include <array>

#include "collection/screens/RevScreens.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "shell/IPopup.h"

class FrameMinion;

class PopupMinionRevChange : public engine::Component, public IPopup {
public:
    static constexpr int SLOTS = RevScreens::CHOICES;

    std::array<engine::Ref<engine::GameObject>, SLOTS> _imgs;
    std::array<engine::Ref<FrameMinion>, SLOTS> _frameMinions;

    void GoActive() override {}
    void GoActive(PopupAction action) override;

private:
    PopupAction _action;
    bool _isLoaded = false;
};
