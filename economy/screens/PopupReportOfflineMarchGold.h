#pragma once
// The start-up report of the stages gained offline and the offline gold of the automated quests
// (popup 26): `_tGold` the gold text of the parameter, `_tStage` "+N" and the stage word for the
// id.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "shell/IPopup.h"

class PopupReportOfflineMarchGold : public engine::Component, public IPopup {
public:
    engine::Ref<engine::Text> _tGold;
    engine::Ref<engine::Text> _tStage;

    void GoActive() override;
    void GoActive(PopupAction) override {}
};
