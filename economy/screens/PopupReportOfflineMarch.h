#pragma once
// The start-up report of the stages gained offline while no quest is automated (popup 27):
// `_tGold` "+N" and the stage word for the id.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "shell/IPopup.h"

class PopupReportOfflineMarch : public engine::Component, public IPopup {
public:
    engine::Ref<engine::Text> _tGold;

    void GoActive() override;
    void GoActive(PopupAction) override {}
};
