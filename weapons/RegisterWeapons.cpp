#include "weapons/RegisterWeapons.h"

#include "shell/GameRegistry.h"

void RegisterWeapons(GameRegistry& registry) { (void)registry; }
