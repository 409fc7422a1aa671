#pragma once
// POPUP_QUEST_DETAIL ("UI/Popup/Quest Detail"), for the quest index given as
// the popup's argument: its icon, name and level; the base reward, cycle time
// and upgrade price with the relic effects on each and the results; and the
// quest buff: what it gives and from which level, or what unlocks it.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/IPopup.h"

class PopupQuestDetail : public engine::Component, public IPopup {
public:
    engine::Ref<engine::Text> _tTitle;
    engine::Ref<engine::Text> _tNameQuest;
    engine::Ref<engine::Text> _tLevQuest;
    engine::Ref<engine::Text> _tBaseReward;
    engine::Ref<engine::Text> _tBuffReward;
    engine::Ref<engine::Text> _tReward;
    engine::Ref<engine::Text> _tBaseTime;
    engine::Ref<engine::Text> _tBuffTime;
    engine::Ref<engine::Text> _tTime;
    engine::Ref<engine::Text> _tBaseUpgrade;
    engine::Ref<engine::Text> _tBuffUpgrade;
    engine::Ref<engine::Text> _tUpgrade;
    engine::Ref<engine::Text> _tQuestBuffDesc;
    engine::Ref<engine::Text> _tQuestBuff;
    engine::Ref<engine::Image> _imgIcon;

    void GoActive() override;
    void GoActive(PopupAction) override {}
};
