#pragma once
// POPUP_MAGIC_UNLOCK: buys the next magic slot for COST_MAGIC_SLOT
// diamonds. Too few diamonds: the common "not enough diamonds" notice and
// the popup stays.
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "shell/IPopup.h"
#include "shell/receivers/CenterTokenNumber.h"

class PopupMagicUnlock : public engine::Component, public IPopup {
public:
    engine::Ref<CenterTokenNumber> _tokenBuyMagicSlot;
    engine::Ref<engine::Button> _btnMagicSlot;

    void GoActive() override;
    void GoActive(PopupAction) override {}

protected:
    // The price label is set once, when the popup is made.
    void awake() override;

private:
    void ClickUnlock();
};
