#pragma once
// The free-charge offer (POPUP_FREE_CHARGE). Nothing shows it; its two
// buttons get a handler that does nothing.
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "shell/IPopup.h"

class PopupFreeCharge : public engine::Component, public IPopup {
public:
    engine::Ref<engine::Button> _btn1;
    engine::Ref<engine::Button> _btn2;

    void GoActive() override;
    void GoActive(PopupAction) override {}
};
