#pragma once
// The effect of a finished minion revolution (POPUP_FX_REV_MINION): item id
// = the minion after it, argument = the minion before it. Stays until closed.
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/fx/PopupFx.h"

class PopupFxRevMinion : public PopupFx {
public:
    engine::Ref<engine::Image> _imgFrame;
    engine::Ref<engine::Image> _imgRevFrame;
    engine::Ref<engine::Text> _tDesc;

    using PopupFx::GoActive;

    void GoActive() override;
};
