#pragma once
// Gems received for free (POPUP_FX_FREE_CHARGE), argument = the gems;
// closes itself 2.5 s (game time) after the latest show. Nothing opens it.
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/MethodTable.h"
#include "shell/fx/PopupFx.h"

class PopupFxFreeCharge : public PopupFx {
public:
    engine::Ref<engine::Text> _desc;

    static constexpr float CLOSE_DELAY = 2.5f;

    // Target of the named timer: closes this popup if it is still shown.
    void DelayClosePopup();

    const engine::MethodTable* method_table() const override;
    void GoActive() override;
};
