#pragma once
// POPUP_MAIL_DEAIL ("UI/Popup/Mail Detail"): one mail's title and body in
// full, as its row showed them (argument {"title", "msg"}).
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "shell/IPopup.h"

class PopupMailDetail : public engine::Component, public IPopup {
public:
    engine::Ref<engine::Text> _tTitle;
    engine::Ref<engine::Text> _tDesc;

    void GoActive() override;
    void GoActive(PopupAction) override {}
};
