#pragma once
// POPUP_SELL_RELIC (item id: the relic): sells the relic locally for
// everything paid for it, in its token, then redraws the gear slots and the
// inventory and closes the relic's detail.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/IPopup.h"

class PopupSellRelic : public engine::Component, public IPopup {
public:
    engine::Ref<engine::Image> _imgRune;
    engine::Ref<engine::Text> _tSellRune;
    engine::Ref<engine::Button> _btnSell;

    void GoActive() override;
    void GoActive(PopupAction) override {}
};
