#pragma once
// The effect after a shop product was granted (POPUP_FX_PURCHASE): the
// product's icon and "uiShopPurchaseDesc" with its name; closes itself
// 1.8 s (game time) after the latest show.
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/Task.h"
#include "shell/fx/PopupFx.h"

class PopupFxPurchase : public PopupFx {
public:
    engine::Ref<engine::Image> _imgFrame;
    engine::Ref<engine::Text> _tDesc;

    static constexpr float CLOSE_DELAY = 1.8f;
    using PopupFx::GoActive;
    void GoActive() override;

private:
    engine::TaskHandle _closeDelay;
};
