/*
 * Shows the old and the new minion side by side and names only the new one. With argument 3 and
 * item id 4, the text comes from "m4".
 */
#include "shell/fx/PopupFxRevMinion.h"

#include "engine/Text.h"
#include "shell/main/ZUSpriteProvider.h"

void PopupFxRevMinion::GoActive()
{
    const int32_t before = ParamIndex();
    const auto after = static_cast<int32_t>(ParamId());
    SetIcon(_imgFrame, &ZUSpriteProvider::_iconMinions, before, "_iconMinions");
    SetIcon(_imgRevFrame, &ZUSpriteProvider::_iconMinions, after, "_iconMinions");
    if (auto* t = _tDesc.get())
        t->set_text(Localized(engine::text::format("m{0}", after)));
    Play("rev");
}
