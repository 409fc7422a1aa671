/*
 * Fills two registries for an App: the resource registry gets the templates that battle objects
 * are built from, and the controller registry gets a function that equips the battle controller's
 * scene object when it is called with one.
 */
#include "battle/RegisterBattle.h"

#include <string>

#include "battle/DisplayBar.h"
#include "battle/ZUFloorController.h"
#include "battle/ZUGameController.h"
#include "battle/ZUMap.h"
#include "battle/ZUMapCatalog.h"
#include "battle/ZUPortal.h"
#include "battle/ZUPortalBoss.h"
#include "battle/ZUTowerTemplates.h"
#include "engine/AudioSource.h"
#include "engine/Objects.h"
#include "battle/ZUMinionTemplates.h"
#include "shell/GameRegistry.h"

void RegisterBattle(GameRegistry& registry)
{
    DisplayBar::RegisterTemplate(registry.Resources());
    ZUPortal::RegisterTemplates(registry.Resources());
    ZUPortalBoss::RegisterTemplates(registry.Resources());
    ZUTowerTemplates::RegisterTemplates(registry.Resources());
    ZUMinionTemplates::RegisterTemplates(registry.Resources());
    // One template is registered per catalog entry, so a map added to ALL_MAPS needs no change
    // here.
    for (auto name : ZUMapCatalog::ALL_MAPS)
        ZUMap::RegisterTemplate(registry.Resources(), std::string(name));
    // The battle controller with its music and its stage counter; the other
    // folders' controllers join as its children (their Register functions).
    registry.Controllers().Add([](engine::GameObject& controller) {
        controller.add_component<engine::AudioSource>();
        controller.add_component<ZUGameController>();
        // The floor controller sits on a child object of its own, not beside ZUGameController.
        engine::create_object("FloorController", &controller).add_component<ZUFloorController>();
    });
}
