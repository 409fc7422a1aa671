/*
 * Shows the old and the new relic side by side and names the new one. With argument 3 and item id
 * 4, the text comes from "r4".
 */
#include "shell/fx/PopupFxRevRelic.h"

#include "engine/Text.h"
#include "shell/main/ZUSpriteProvider.h"

void PopupFxRevRelic::GoActive()
{
    const int32_t before = ParamIndex();
    const auto after = static_cast<int32_t>(ParamId());
    SetIcon(_imgFrame, &ZUSpriteProvider::_iconRelics, before, "_iconRelics");
    SetIcon(_imgRevFrame, &ZUSpriteProvider::_iconRelics, after, "_iconRelics");
    if (auto* t = _tDesc.get())
        t->set_text(Localized(engine::text::format("r{0}", after)));
    Play("rev");
}
