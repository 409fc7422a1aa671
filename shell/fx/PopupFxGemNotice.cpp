/*
 * Runs the common course of a gem notice: the subclass supplies the sentence, and m_popup decides
 * which popup the timer closes.
 */
#include "shell/fx/PopupFxGemNotice.h"

#include "engine/Text.h"
#include "shell/PopupManager.h"

void PopupFxGemNotice::GoActive()
{
    if (auto* t = _desc.get())
        t->set_text(engine::text::format(DescFormat(), ParamIndex()));
    Play("purchase");
    RestartDelayClose(CLOSE_DELAY);
}

void PopupFxGemNotice::DelayClosePopup()
{
    if (PopupManager* pm = PopupManager::Instance())
        pm->ClosePopupIfAlive(m_popup);
}

const engine::MethodTable* PopupFxGemNotice::method_table() const
{
    // This name links the timer started in GoActive to the closing method, so both must change
    // together.
    static const engine::MethodTable t(Component::method_table(), {{"DelayClosePopup", &PopupFxGemNotice::DelayClosePopup}});
    return &t;
}
