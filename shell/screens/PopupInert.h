#pragma once
// Base of the popups whose screens are static resources: both activations do
// nothing, their buttons come from the resource (typically PanelBase).
#include "engine/Component.h"
#include "shell/IPopup.h"

class PopupInert : public engine::Component, public IPopup {
public:
    void GoActive() override {}
    void GoActive(PopupAction) override {}
};
