#pragma once
// The buffs of the rebirth-stage level after a rebirth raised it
// (POPUP_FX_REBIRTH_BUFF): quest reward +50 % per level, quest time and cost
// down by the displayed decrease. Stays until closed.
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/fx/PopupFx.h"

class PopupFxRibirthBuff : public PopupFx {
public:
    engine::Ref<engine::Text> _tLev;
    engine::Ref<engine::Text> _tQuestRewardBuff;
    engine::Ref<engine::Text> _tQuestTimeBuff;
    engine::Ref<engine::Text> _tQuestCostBuff;

    using PopupFx::GoActive;

    void GoActive() override;
};
