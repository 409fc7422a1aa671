/*
 * Hooks the dungeon and PVP modes into the registry. Popups, screens and server replies are
 * registered at once, while the controllers are given as functions that build their objects under
 * the game controller object they receive.
 */
#include "modes/RegisterModes.h"

#include "engine/Objects.h"
#include "modes/ZUDungeonController.h"
#include "modes/ZUDungeonReplies.h"
#include "modes/ZUPVPController.h"
#include "modes/screens/DungeonScreens.h"
#include "modes/screens/PvpBoardScreens.h"
#include "modes/screens/PvpPopupBuilders.h"
#include "shell/GameRegistry.h"
#include "state/ZUUpgradeController.h"

void RegisterModes(GameRegistry& registry)
{
    DungeonScreens::Register(registry.Resources());
    ZUDungeonReplies::Register(registry.Replies());
    PvpPopupBuilders::Register(registry.Resources());
    PvpBoardScreens::Register(registry.Resources());
    // The dungeons and their own timer table, below the battle controller.
    registry.Controllers().Add([](engine::GameObject& gameController) {
        engine::GameObject& dungeons = engine::create_object("ZUDungeonController", &gameController);
        // Each mode has a ZUUpgradeController on its own object, so the timer indexes of dungeons
        // and PVP cannot collide. It is added ahead of the controller that uses it.
        dungeons.add_component<ZUUpgradeController>();
        dungeons.add_component<ZUDungeonController>();
    });
    // The PVP league with its own timer table, below the battle controller.
    registry.Controllers().Add([](engine::GameObject& gameController) {
        engine::GameObject& pvp = engine::create_object("ZUPVPController", &gameController);
        pvp.add_component<ZUUpgradeController>();
        pvp.add_component<ZUPVPController>();
    });
}
