#pragma once
// POPUP_FX_DAILY_QUEST ("UI/Fx/FxRewardDailyQuest"): what a rewarded daily
// quest gave, from the reply's dictionary {"dia", "gold" (the gold
// multiple), "honor"}; gold and honor are hidden when 0. It closes itself
// 2.5 s after its latest show.
#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/fx/PopupFx.h"

class PopupFxDailyQuestReward : public PopupFx {
public:
    static constexpr float CLOSE_DELAY = 2.5f;

    engine::Ref<engine::Text> _tDia;
    engine::Ref<engine::Text> _tGold;
    engine::Ref<engine::Text> _tHonor;
    engine::Ref<engine::Image> _imgGold;
    engine::Ref<engine::Image> _imgHonor;

    void GoActive() override;
    // Target of the named timer.
    void DelayClosePopup();

    const engine::MethodTable* method_table() const override;
};
