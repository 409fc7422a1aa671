#include "economy/RegisterEconomy.h"

#include "shell/GameRegistry.h"

void RegisterEconomy(GameRegistry& registry) { (void)registry; }
