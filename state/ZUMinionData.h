#pragma once
// An owned minion: an item with a level.
#include <cstdint>

#include "state/ZUItem.h"

struct ZUMinionData : ZUItem {
    int32_t _level = 0;

    ZUMinionData() = default;
    ZUMinionData(uint32_t id, int32_t index, int32_t rank, int32_t level, int32_t reinforce, bool isOnDeck)
        : ZUItem{id, index, rank, reinforce, isOnDeck}, _level(level)
    {}
    bool operator==(const ZUMinionData&) const = default;
};
