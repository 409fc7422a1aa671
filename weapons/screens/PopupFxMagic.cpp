/*
 * Fills the cast overlay from its argument, plays its animation and restarts the delay that ends
 * in DelayClosePopup.
 */
#include "weapons/screens/PopupFxMagic.h"

#include "shell/PopupManager.h"
#include "shell/main/ZUSpriteProvider.h"
#include "weapons/screens/MagicTexts.h"

void PopupFxMagic::GoActive()
{
    const int32_t index = ParamIndex();
    SetIcon(_imgMagic, &ZUSpriteProvider::_iconMagic, index, "_iconMagic");
    if (engine::Text* name = _tMagicName.get())
        name->set_text(MagicTexts::Name(index));
    Play("magic");
    RestartDelayClose(CLOSE_DELAY);
}

void PopupFxMagic::DelayClosePopup()
{
    if (PopupManager* pm = PopupManager::Instance())
        pm->ClosePopupIfAlive(POPUP::FX_MAGIC);
}

const engine::MethodTable* PopupFxMagic::method_table() const
{
    // Chained to the base table, so the names of PopupFx stay reachable; static, so the returned
    // pointer stays valid.
    static const engine::MethodTable t(PopupFx::method_table(), {{"DelayClosePopup", &PopupFxMagic::DelayClosePopup}});
    return &t;
}
