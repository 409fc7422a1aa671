#include "battle/RegisterBattle.h"

#include <string>

#include "battle/DisplayBar.h"
#include "battle/ZUGameControllerStandIn.h"
#include "battle/ZUMap.h"
#include "battle/ZUMapCatalog.h"
#include "battle/ZUMinionTemplates.h"
#include "shell/GameRegistry.h"

void RegisterBattle(GameRegistry& registry)
{
    DisplayBar::RegisterTemplate(registry.Resources());
    ZUMinionTemplates::RegisterTemplates(registry.Resources());
    for (auto name : ZUMapCatalog::ALL_MAPS)
        ZUMap::RegisterTemplate(registry.Resources(), std::string(name));
    registry.Controllers().Add([](engine::GameObject& controller) { controller.add_component<ZUGameControllerStandIn>(); });
}
