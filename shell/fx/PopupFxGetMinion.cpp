/*
 * Uses one number for both picture and name: minion 7 takes icon 7 and the text under "m7".
 */
#include "shell/fx/PopupFxGetMinion.h"

#include "engine/Text.h"
#include "shell/main/ZUSpriteProvider.h"

void PopupFxGetMinion::GoActive()
{
    const int32_t minion = ParamIndex();
    SetIcon(_imgRevFrame, &ZUSpriteProvider::_iconMinions, minion, "_iconMinions");
    if (auto* t = _tDesc.get())
        t->set_text(Localized(engine::text::format("m{0}", minion)));
    Play("get");
}
