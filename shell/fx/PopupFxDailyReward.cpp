/*
 * Shows the diamond count in a localized sentence, plays the effect and starts the wait that ends
 * in DelayClosePopup.
 */
#include "shell/fx/PopupFxDailyReward.h"

#include <string>

#include "engine/Text.h"
#include "shell/PopupManager.h"

void PopupFxDailyReward::GoActive()
{
    if (auto* t = _desc.get())
        t->set_text(engine::text::format(Localized("uiDailyRewardDesc"), ParamIndex()));
    Play("purchase");
    RestartDelayClose(CLOSE_DELAY);
}

void PopupFxDailyReward::DelayClosePopup()
{
    if (PopupManager* pm = PopupManager::Instance())
        pm->ClosePopupIfAlive(POPUP::FX_DAILY_REWARD);
}

const engine::MethodTable* PopupFxDailyReward::method_table() const
{
    // The key must equal the name RestartDelayClose gives its timer; otherwise the wait would end
    // without closing the popup.
    static const engine::MethodTable t(Component::method_table(), {{"DelayClosePopup", &PopupFxDailyReward::DelayClosePopup}});
    return &t;
}
