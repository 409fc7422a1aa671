#pragma once
// One minion a developer spawns (TestSpawn): data index, level, reinforcement.
#include <cstdint>

struct TestMinion2 {
    int32_t _index = 0;
    int32_t _level = 0;
    int32_t _reinforce = 0;
};
