#pragma once
// One relic's effect: its kind (a RELIC_EFFECT value), its value at
// reinforce 0 and what each reinforce step adds. Copied by value; the three
// numbers are kept as given (a kind outside the table is ignored where the
// sums are built, not here).
#include <cstdint>

struct ZUItemEffect {
    int32_t _index = 0;
    int32_t _value = 0;
    int32_t _unitUpgrade = 0;

    ZUItemEffect() = default;
    ZUItemEffect(int32_t index, int32_t value, int32_t unitUpgrade)
        : _index(index), _value(value), _unitUpgrade(unitUpgrade)
    {
    }

    // The value at a reinforce level.
    int32_t ValueAt(int32_t reinforce) const { return _value + _unitUpgrade * reinforce; }
    bool operator==(const ZUItemEffect&) const = default;
};
