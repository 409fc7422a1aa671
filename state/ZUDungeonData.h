#pragma once
// The dungeon controller's live record of one dungeon.
#include <cstdint>

struct ZUDungeonData {
    int32_t _index = 100; // countdown id, 100..104
    int32_t _difficulty = 0;
    int32_t _progress = 0;
    bool operator==(const ZUDungeonData&) const = default;
};
