#pragma once
// POPUP_OPTION ("UI/Popup/Option"): the options menu. The screen itself does
// nothing; each entry of the menu is a small component on its own button.
#include "engine/Component.h"
#include "shell/IPopup.h"

class PopupOption : public engine::Component, public IPopup {
public:
    void GoActive() override {}
    void GoActive(PopupAction) override {}
};
