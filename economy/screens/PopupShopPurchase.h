#pragma once
// The confirmation of a shop purchase: the entry's icon, name, description
// and price, and the buy button bound to the caller's action. The price
// comes as the popup's item id and the shop index as its argument. Without
// an action its buy button does nothing. POPUP_ITEM_PURCHASE (dia) and
// POPUP_RANDOM_BOX_PURCHASE (honor) differ only in the description: the
// dia popup shows the gold entries' amount.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/IPopup.h"

class PopupShopPurchase : public engine::Component, public IPopup {
public:
    engine::Ref<engine::Image> _imgItem;
    engine::Ref<engine::Text> _tItemName;
    engine::Ref<engine::Text> _tItemDesc;
    engine::Ref<engine::Text> _tItemCost;
    engine::Ref<engine::Button> _btnBuy;
    bool _isStarted = false;

    // Without an action the buy button does nothing (no earlier show's
    // purchase stays bound to it).
    void GoActive() override;
    void GoActive(PopupAction action) override;

protected:
    // The description of entry `shopIndex`.
    virtual std::string Description(int shopIndex) const = 0;
};

class PopupItemPurchase : public PopupShopPurchase {
protected:
    std::string Description(int shopIndex) const override;
};

class PopupRandomBoxPurchase : public PopupShopPurchase {
protected:
    std::string Description(int shopIndex) const override;
};
