#pragma once
// POPUP_LEV_REBIRTH: the rebirth-stage level and what it adds to the quests:
// +50 % gold, and the time and upgrade-cost decreases of 5 and 6 effect
// points a level, shown in tenths of a per cent.
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "shell/IPopup.h"

class PopupLevRebirth : public engine::Component, public IPopup {
public:
    static constexpr int GOLD_PER_LEVEL = 50;
    static constexpr int TIME_PER_LEVEL = 5;
    static constexpr int COST_PER_LEVEL = 6;

    engine::Ref<engine::Text> _tLevRebirth;
    engine::Ref<engine::Text> _tQuestGoldInc;
    engine::Ref<engine::Text> _tQuestTimeDec;
    engine::Ref<engine::Text> _tQuestCostDec;

    void GoActive() override;
    void GoActive(PopupAction) override { GoActive(); }

    struct Texts {
        std::string lev, gold, time, cost;
    };
    static Texts For(int level);
};
