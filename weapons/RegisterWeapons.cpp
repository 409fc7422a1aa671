#include "weapons/RegisterWeapons.h"

#include "shell/GameRegistry.h"
#include "weapons/ZUWeaponTemplates.h"

void RegisterWeapons(GameRegistry& registry) { ZUWeaponTemplates::Register(registry.Resources()); }
