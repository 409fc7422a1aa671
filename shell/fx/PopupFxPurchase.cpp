#include "shell/fx/PopupFxPurchase.h"

#include "engine/Text.h"
#include "shell/PopupManager.h"
#include "shell/main/ZUSpriteProvider.h"

void PopupFxPurchase::GoActive()
{
    const int32_t shopIndex = ParamIndex();
    SetIcon(_imgFrame, &ZUSpriteProvider::_iconShop, shopIndex, "_iconShop");
    if (auto* t = _tDesc.get())
        t->set_text(engine::text::format(Localized("uiShopPurchaseDesc"),
                                         Localized(engine::text::format("shop{0}", shopIndex))));
    Play("purchase");
    // A second purchase within the wait gets its full time: the earlier
    // delay is dropped rather than cutting the new effect short.
    stop_task(_closeDelay);
    _closeDelay = call_after(CLOSE_DELAY, [] {
        if (PopupManager* pm = PopupManager::Instance())
            pm->ClosePopupIfAlive(POPUP::FX_PURCHASE);
    });
}
