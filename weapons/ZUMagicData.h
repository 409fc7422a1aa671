#pragma once
// The player's magic record, as the magic controller and its screens use it.
// The record itself lives with the player state (state/ZUMagicData.h) because
// the save reads and writes it; this is the include for the magic side.
#include "state/ZUMagicData.h"
