#pragma once
// A minion from a coupon (POPUP_FX_GET_MINION), argument = the minion.
// Stays until closed.
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/fx/PopupFx.h"

class PopupFxGetMinion : public PopupFx {
public:
    engine::Ref<engine::Image> _imgRevFrame;
    engine::Ref<engine::Text> _tDesc;

    using PopupFx::GoActive;

    void GoActive() override;
};
