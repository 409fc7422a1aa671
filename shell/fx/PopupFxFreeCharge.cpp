/*
 * Puts the gem count into a fixed sentence, plays the effect and starts the wait that ends in
 * DelayClosePopup.
 */
#include "shell/fx/PopupFxFreeCharge.h"

#include <string>

#include "engine/Text.h"
#include "shell/PopupManager.h"

void PopupFxFreeCharge::GoActive()
{
    // The argument replaces "{0}", so 30 gems put "30" at the start of the sentence.
    if (auto* t = _desc.get())
        t->set_text(engine::text::format(std::string("{0}개의 보석을 받았습니다."), ParamIndex()));
    Play("purchase");
    RestartDelayClose(CLOSE_DELAY);
}

void PopupFxFreeCharge::DelayClosePopup()
{
    if (PopupManager* pm = PopupManager::Instance())
        pm->ClosePopupIfAlive(POPUP::FX_FREE_CHARGE);
}

const engine::MethodTable* PopupFxFreeCharge::method_table() const
{
    static const engine::MethodTable t(Component::method_table(), {{"DelayClosePopup", &PopupFxFreeCharge::DelayClosePopup}});
    return &t;
}
