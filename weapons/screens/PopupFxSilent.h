#pragma once
// An overlay for a silence: the "silent" animation for the silence's
// duration (the argument, in tenths of a second). It has no popup number,
// so it is shown by activating its object; it hides itself when the
// duration is over, timed on the magic controller's timer service.
#include "engine/MethodTable.h"
#include "shell/fx/PopupFx.h"

class PopupFxSilent : public PopupFx {
public:
    using PopupFx::GoActive;
    void GoActive() override;
    // Target of the named timer: hides the overlay.
    void DelayClosePopup();

    const engine::MethodTable* method_table() const override;
};
