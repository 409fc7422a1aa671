#pragma once
// One enemy entry of a battle: a minion kind and how many of it.
#include <cstdint>

class StageMinion {
public:
    StageMinion() = default;
    StageMinion(int32_t index, int32_t num) : _mIndex(index), _mNum(num) {}

    void Reset(int32_t index, int32_t num)
    {
        _mIndex = index;
        _mNum = num;
    }

    bool operator==(const StageMinion&) const = default;

    int32_t _mIndex = 0;
    int32_t _mNum = 0;
};
