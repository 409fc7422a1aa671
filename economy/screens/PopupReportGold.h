#pragma once
// The start-up report of the offline gold of the automated quests (popup 28): `_tGold` the
// parameter's text.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "shell/IPopup.h"

class PopupReportGold : public engine::Component, public IPopup {
public:
    engine::Ref<engine::Text> _tGold;

    void GoActive() override;
    void GoActive(PopupAction) override {}
};
