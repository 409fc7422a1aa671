#pragma once
// POPUP_SLOT_BUY: buys the next level of a capacity (argument: the TYPE) for
// diamonds through the server. At the last level, or short of diamonds, the
// buy button is disabled and the price red; the reply raises the level and
// closes the popup.
#include <cstdint>
#include <optional>

#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/IPopup.h"

class PopupSlotBuy : public engine::Component, public IPopup {
public:
    enum class TYPE : int32_t { MINION_DECK_SLOT = 0, MINION_INVEN_SLOT = 1, RELIC_INVEN_SLOT = 2, MAX = 3 };

    engine::Ref<engine::Text> _tDesc;
    engine::Ref<engine::Text> _tCost;
    engine::Ref<engine::Button> _btnBuy;

    void GoActive() override;
    void GoActive(PopupAction) override {}

    // The price of the next level of the type; nothing when blocked or for
    // another type.
    static std::optional<int32_t> PriceOf(TYPE type);

private:
    void SetBuyable(bool on);
};
