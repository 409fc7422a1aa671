#pragma once
// The daily diamond reward (POPUP_FX_DAILY_REWARD), argument = the diamonds;
// closes itself 2.5 s (game time) after the latest show.
#include "shell/fx/PopupFxGemNotice.h"

class PopupFxDailyReward : public PopupFxGemNotice {
public:
    PopupFxDailyReward() : PopupFxGemNotice(POPUP::FX_DAILY_REWARD) {}

protected:
    std::string DescFormat() override { return Localized("uiDailyRewardDesc"); }
};
