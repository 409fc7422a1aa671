#pragma once
// The overlay that announces a cast of the player (POPUP_FX_MAGIC, argument
// = magic index): the magic's icon and name with the "magic" animation. It
// closes itself 1.3 s (game time) after the latest show, timed on the magic
// controller's timer service so a battle rebuild does not cut it short; a
// second cast within the wait shows the new magic and waits anew.
#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/fx/PopupFx.h"

class PopupFxMagic : public PopupFx {
public:
    static constexpr float CLOSE_DELAY = 1.3f;

    engine::Ref<engine::Image> _imgMagic;
    engine::Ref<engine::Text> _tMagicName;

    using PopupFx::GoActive;

    void GoActive() override;
    // Target of the named timer: closes the overlay if it is still shown.
    void DelayClosePopup();

    const engine::MethodTable* method_table() const override;
};
