#pragma once
// The battle's mode: the stage ladder, a dungeon run or a PVP match.
#include <cstdint>

enum class TYPE_INGAME : int32_t { STAGE = 0, DUNGEON = 1, PVP = 2 };
