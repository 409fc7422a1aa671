#include "modes/RegisterModes.h"

#include "shell/GameRegistry.h"

void RegisterModes(GameRegistry& registry) { (void)registry; }
