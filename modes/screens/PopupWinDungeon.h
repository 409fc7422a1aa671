#pragma once
// The won dungeon battle's popup (POPUP_WIN_DUNGEON): id = the material
// token paid, argument = {"reward", "bonus"} as big numbers. Shows the
// material's icon and name and the amount, the shop bonus in green beside
// it when there is one. Any other argument leaves the popup as it was.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/IPopup.h"

class PopupWinDungeon : public engine::Component, public IPopup {
public:
    engine::Ref<engine::Image> _ImgDungeonRewardToken;
    engine::Ref<engine::Text> _txtDugeonReward;
    engine::Ref<engine::Text> _txtDugeonRewardName;

    void GoActive() override;
    void GoActive(PopupAction) override {}
};
