#pragma once
// POPUP_MINOR_VERSION_UPDATE ("UI/Popup/MinorVersionUpdate"): a button to the
// store page. No screen shows it today.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "shell/IPopup.h"

class PopupMinorUpdate : public engine::Component, public IPopup {
public:
    engine::Ref<engine::Button> _btnGotoUpdate;

    void GoActive() override;
    void GoActive(PopupAction) override {}
};
