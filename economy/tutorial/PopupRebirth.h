#pragma once
// POPUP_REBIRTH ("UI/Popup/Rebirth"): the medals a rebirth gives at the
// current stage, with the medal-buff bonus in colour, a normal rebirth and a
// double one for 500 dia. Both ask the server ("start_rebirth"); its reply
// grants the medals, runs the rebirth and closes this popup. The popup does
// not close itself.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/IPopup.h"

class PopupRebirth : public engine::Component, public IPopup {
public:
    static constexpr int DOUBLE_PRICE_DIA = 500;

    engine::Ref<engine::Text> _tRebirthReward;
    engine::Ref<engine::Text> _tRewardTwice;
    engine::Ref<engine::Button> _btnRebirth;
    engine::Ref<engine::Button> _btnRebirthTwice;

    void GoActive() override;
    void GoActive(PopupAction) override { GoActive(); }

    // The two requests; false when nothing was sent.
    bool Rebirth();
    bool RebirthTwice();

    // The reward line of a reward at the current figures.
    static std::string RewardText(int base, int bonus);

protected:
    void awake() override;
};
