#pragma once
// The daily diamond reward (POPUP_FX_DAILY_REWARD), argument = the diamonds;
// closes itself 2.5 s (game time) after the latest show.
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/MethodTable.h"
#include "shell/fx/PopupFx.h"

class PopupFxDailyReward : public PopupFx {
public:
    engine::Ref<engine::Text> _desc;

    static constexpr float CLOSE_DELAY = 2.5f;

    // Target of the named timer: closes this popup if it is still shown.
    void DelayClosePopup();

    const engine::MethodTable* method_table() const override;
    void GoActive() override;
};
