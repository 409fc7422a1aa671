#pragma once
// One enemy entry of a stage or dungeon record of the data build tool: which
// minion, and how many.
#include <cstdint>

struct MinionStage {
    int32_t m_minionIndex = 0;
    int32_t m_minionNum = 0;

    constexpr MinionStage() = default;
    constexpr MinionStage(int32_t minionIndex, int32_t minionNum)
        : m_minionIndex(minionIndex), m_minionNum(minionNum) {}
    constexpr bool operator==(const MinionStage&) const = default;
};
