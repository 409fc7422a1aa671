#include "collection/RegisterCollection.h"

#include "shell/GameRegistry.h"

void RegisterCollection(GameRegistry& registry) { (void)registry; }
