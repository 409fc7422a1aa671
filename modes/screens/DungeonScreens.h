#pragma once
// The dungeon screens' builders: the dungeon tab's two views (MenuDungeon,
// SubMenuDungeon with its five stage maps), the battle panel
// (ZUDungeonIngame) with the loading curtain (ZULoading) over the battle
// view, and the popups "UI/Popup/Dungeon Detail" and "UI/Popup/Result Win
// Dungeon".
#include "engine/GameObject.h"
#include "engine/ResourceRegistry.h"

namespace DungeonScreens {

// The two popups.
void Register(engine::ResourceRegistry& registry);

// Fills the main screen's dungeon panel ("Panels/Dungeon") and battle view
// ("BattleView") and hands the screens to the scene's dungeon controller;
// a missing piece is logged and left out.
void BuildInMainScreen(engine::GameObject& mainScreen);

} // namespace DungeonScreens
