#include "weapons/RegisterWeapons.h"

#include "engine/Objects.h"
#include "shell/GameRegistry.h"
#include "state/ZUDegreeController.h"
#include "weapons/ZUMagicController.h"
#include "weapons/ZUMagicTemplates.h"
#include "weapons/ZUWeaponTemplates.h"
#include "weapons/screens/MagicScreens.h"

void RegisterWeapons(GameRegistry& registry)
{
    ZUWeaponTemplates::Register(registry.Resources());
    ZUMagicTemplates::Register(registry.Resources());
    MagicScreens::Register(registry.Resources());
    // The magic controller: a child of the battle controller, with its
    // cooldown table on the same object. The battle initialises it.
    registry.Controllers().Add([](engine::GameObject& gameController) {
        engine::GameObject& magic = engine::create_object("MagicController", &gameController);
        magic.add_component<ZUDegreeController>();
        magic.add_component<ZUMagicController>();
    });
}
