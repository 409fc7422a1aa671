#pragma once
// One entry of a shop row: name, description, icon, offer badge, tip and the
// one button of its cost type (ad, dia, rising price, cash, honor), or the
// sold-out mark at its maximum. A shown button starts the purchase
// (ZUShopController::StartShop). The shop controller fills it (ResetData)
// and redraws the ad button while its timer runs.
#include <string>

#include "economy/ZUShopData.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class CellShopPart : public engine::Component {
public:
    engine::Ref<engine::Text> _tName;
    engine::Ref<engine::Text> _tDesc;
    engine::Ref<engine::Image> _img;
    engine::Ref<engine::Button> _btnDia;
    engine::Ref<engine::Text> _tbtnCostDia;
    engine::Ref<engine::Button> _btnAds;
    engine::Ref<engine::Text> _tbtnAds;
    engine::Ref<engine::Button> _btnHonor;
    engine::Ref<engine::Text> _tHonor;
    engine::Ref<engine::Button> _btnDiaDesc;
    engine::Ref<engine::Text> _tbtnDescDiaDesc;
    engine::Ref<engine::Text> _tbtnCostDiaDesc;
    engine::Ref<engine::Button> _btnCash;
    engine::Ref<engine::Text> _tbtnCostCash;
    engine::Ref<engine::Image> _imgSoldOut;
    engine::Ref<engine::Button> _btnTip;
    engine::Ref<engine::GameObject> _tip;
    engine::Ref<engine::Text> _tTip;
    engine::Ref<engine::Button> _btnTipClose;
    engine::Ref<engine::Image> _imgEvent;
    std::string _spriteOnePlusOne = "ui/shop_one_plus_one";
    std::string _spriteJustOneChance = "ui/shop_just_one_chance";

    // Shows the part with this entry.
    void ResetData(const ZUShopData& data);
    // Forgets the entry and hides the part.
    void Clear();
    void RefreshDisplay();
    // The ad button alone, from its timer's remaining time.
    void RefreshAdButton();
    // The shown entry's index, -1 while hidden.
    int ShownIndex() const { return _shopIndex; }

private:
    void ShowButton(const engine::Ref<engine::Button>& button);

    int _shopIndex = -1;
};
