#include "battle/RegisterBattle.h"

#include "battle/ZUGameControllerStandIn.h"
#include "shell/GameRegistry.h"

void RegisterBattle(GameRegistry& registry)
{
    registry.Controllers().Add([](engine::GameObject& controller) { controller.add_component<ZUGameControllerStandIn>(); });
}
