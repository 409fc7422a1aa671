#pragma once
// ZUZoneFreeze: a zone (see ZUZoneSkill) that freezes the enemy minions within its attacker's attack radius
// of the target.
#include "weapons/ZUZoneSkill.h"

class ZUZoneFreeze : public ZUZoneSkill {
public:
    static const ZUZoneRule RULE;

protected:
    const ZUZoneRule& Rule() const override { return RULE; }
};
