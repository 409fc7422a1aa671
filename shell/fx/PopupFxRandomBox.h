#pragma once
// One relic drawn from a relic box (POPUP_FX_RANDOM_BOX): item id = the
// relic, argument = the box's shop index. Each show overwrites the last, so
// after several draws the last relic stays. Stays until closed.
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/fx/PopupFx.h"

class PopupFxRandomBox : public PopupFx {
public:
    engine::Ref<engine::Image> _imgRank;
    engine::Ref<engine::Image> _imgRelicFrame;
    engine::Ref<engine::Image> _imgShopItem;
    engine::Ref<engine::Text> _tDesc;

    using PopupFx::GoActive;

    void GoActive() override;
};
