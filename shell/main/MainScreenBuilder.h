#pragma once
// The main screen inside the UI root "IdleGameUI": a portrait layout 640
// units wide with the header on top (currency bars, league badge, buttons),
// the tips bar under it, the battle view in the middle and the tab bar at the
// bottom with the six panels above it. Panels whose screens are not built yet
// are present as empty, labelled panels.
//
// Object names (paths below "IdleGameUI/MainScreen"): "Header/TokenBarMain",
// "Header/TokenBarMaterial", "Header/UserInfo", "Header/BtnOption",
// "Header/BtnMail", "Header/BtnGoldDesc", "Header/BtnWallAd",
// "Header/ToggleLowBattery", "TipsBar", "BattleView", "Panels/Quest",
// "Panels/Minion", "Panels/Dungeon", "Panels/Relic", "Panels/Magic",
// "Panels/Shop", "TabBar/TabQuest" .. "TabBar/TabShop", "TabBar/FxArrowMinion",
// "SpriteProvider".
//
// The tabs start locked; the battle controller's rebuild applies the stage-50
// state (ApplyStage50Lock).
#include "engine/GameObject.h"

class TabStart;
class UserInfo;

void BuildMainScreen(engine::GameObject& idleGameUI);

// The lock step of a battle rebuild: with the stage-50 tutorial done the
// tabs unlock and the header's badge shows (cleared while the league data is
// missing); otherwise the tabs lock and the badge hides.
void ApplyStage50Lock(TabStart& tabs, UserInfo& userInfo, bool isSetPvpInfo);
