#pragma once
// The stage detail (POPUP_DUNGEON_DETAIL): id = the dungeon, argument = the
// stage index (stage + 10 x difficulty). Shows the stage's boss, its reward
// with the shop bonus and the species the dungeon bars; enter is usable up
// to the frontier. With a ticket, enter starts the battle and closes this
// popup; without one it offers a full set of tickets for dia, and the popup
// stays for the player to enter after the purchase.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/IPopup.h"

class PopupDungeonDetail : public engine::Component, public IPopup {
public:
    engine::Ref<engine::Text> _tTitle;
    engine::Ref<engine::Image> _imgBoss;
    engine::Ref<engine::Text> _tReinforce;
    engine::Ref<engine::Image> _iconAtk;
    engine::Ref<engine::Text> _tAtk;
    engine::Ref<engine::Text> _tHP;
    engine::Ref<engine::Text> _tDefPhysic;
    engine::Ref<engine::Text> _tDefMagic;
    engine::Ref<engine::Text> _tSkillDesc;
    engine::Ref<engine::Image> _iconReward;
    engine::Ref<engine::Text> _tReward;
    engine::Ref<engine::Text> _tBanMinion;
    engine::Ref<engine::Button> _btnEnter;

    void GoActive() override;
    void GoActive(PopupAction) override {}

    void ClickEnter();

private:
    int _numDungeon = 0;
    int _num = 0;
    int _currDifficulty = 0;
};
