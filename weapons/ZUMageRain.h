#pragma once
// ZUMageRain: a zone that rains shot visuals on its target's spot for its
// duration (one every 0.1 s, up to 80 off in x and 50 in y) and deals one
// area hit of its attack, radius _radiusZone, in the frame its time is
// over; 1.1 s later its shots are cleared and it goes back to its owner. It
// starts no status effect. Ground mark, shots and returns are the zone's.
#include "weapons/ZUZoneSkill.h"

class ZUMageRain : public ZUZoneSkill {
public:
    static constexpr int SPREAD_X = 80;
    static constexpr int SPREAD_Y = 50;
    static const ZUZoneRule RULE;

    void ApplyAttack() override;

protected:
    void UpdateZone() override;
    const ZUZoneRule& Rule() const override { return RULE; }
};
