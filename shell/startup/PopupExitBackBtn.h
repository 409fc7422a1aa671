#pragma once
// POPUP_NOT_MATCHING_DEVICE ("UI/Popup/NotMatchingDevice"): the save belongs
// to another device, named by the argument. It cannot be closed; holding the
// back key quits the app at once.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "shell/IPopup.h"

class PopupExitBackBtn : public engine::Component, public IPopup {
public:
    engine::Ref<engine::Text> _tInfo;
    engine::Ref<engine::Text> _tBack;

    // _tInfo = "uiLoadUnsyncDevice" with the device model (escaped: it comes
    // from the server).
    void GoActive() override;
    void GoActive(PopupAction) override {}

protected:
    void update() override;
};
