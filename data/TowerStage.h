#pragma once
// One tower entry of a dungeon record of the data build tool: the tower kind
// and the index of the map's tower position it stands on.
#include <cstdint>

struct TowerStage {
    int32_t m_towerIndex = 0;
    int32_t m_towerPosIndex = 0;

    constexpr TowerStage() = default;
    constexpr TowerStage(int32_t towerIndex, int32_t towerPosIndex)
        : m_towerIndex(towerIndex), m_towerPosIndex(towerPosIndex) {}
    constexpr bool operator==(const TowerStage&) const = default;
};
