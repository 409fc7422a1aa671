#pragma once
// POPUP_RELIC_SLOT_BUY (argument: the gear index): opens a locked gear slot
// for diamonds through the server ("buy_relic_slot"). Short of diamonds the
// price is red and the button disabled; the reply opens the slot and closes
// the popup.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/IPopup.h"

class PopupRelicSlotBuy : public engine::Component, public IPopup {
public:
    engine::Ref<engine::Text> _tDesc;
    engine::Ref<engine::Text> _tCost;
    engine::Ref<engine::Button> _btnBuy;

    void GoActive() override;
    void GoActive(PopupAction) override {}
};
