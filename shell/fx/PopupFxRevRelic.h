#pragma once
// The effect of a finished relic revolution (POPUP_FX_REV_RELIC): item id =
// the relic after it, argument = the relic before it. Stays until closed.
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/fx/PopupFx.h"

class PopupFxRevRelic : public PopupFx {
public:
    engine::Ref<engine::Image> _imgFrame;
    engine::Ref<engine::Image> _imgRevFrame;
    engine::Ref<engine::Text> _tDesc;

    using PopupFx::GoActive;

    void GoActive() override;
};
