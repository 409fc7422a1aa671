/*
 * Sells a magic slot: awake sets the fixed price, GoActive binds the button, and ClickUnlock
 * checks the diamonds before it asks the controller and closes the popup.
 */
#include "weapons/screens/PopupMagicUnlock.h"

#include "data/Defs.h"
#include "shell/PopupManager.h"
#include "shell/screens/PopupCommon.h"
#include "state/ZULocalUser.h"
#include "weapons/ZUMagicController.h"

void PopupMagicUnlock::awake()
{
    if (CenterTokenNumber* price = _tokenBuyMagicSlot.get())
        price->Reset(TOKEN::DIAMOND, Defs::COST_MAGIC_SLOT);
}

void PopupMagicUnlock::GoActive()
{
    if (engine::Button* btn = _btnMagicSlot.get()) {
        // GoActive runs on every show; without the removal handlers would pile up and one click
        // would buy several slots.
        btn->on_click.remove_all();
        btn->on_click.add([this] { ClickUnlock(); }, this);
    }
}

void PopupMagicUnlock::ClickUnlock()
{
    PopupManager* pm = PopupManager::Instance();
    if (!ZULocalUser::Instance().IsFullToken(TOKEN::DIAMOND, Defs::COST_MAGIC_SLOT)) {
        if (pm)
            pm->Show(POPUP::COMMON, static_cast<uint32_t>(PopupCommon::TYPE::ONLY_CONFIRM),
                     engine::Value(static_cast<int32_t>(PopupCommon::DESC::NOT_ENOUGH_DIA)));
        // Leaves before the controller is asked, so the popup stays open behind the notice.
        return;
    }
    if (ZUMagicController* magic = ZUMagicController::Find())
        magic->UnlockMagicSlot();
    if (pm)
        pm->ClosePopupIfAlive(POPUP::MAGIC_UNLOCK);
}
