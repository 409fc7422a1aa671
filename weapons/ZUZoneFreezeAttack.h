#pragma once
// ZUZoneFreezeAttack: a zone (see ZUZoneSkill) that freezes and damages the enemy minions within its attacker's
// attack radius of the target.
#include "weapons/ZUZoneSkill.h"

class ZUZoneFreezeAttack : public ZUZoneSkill {
public:
    static const ZUZoneRule RULE;

protected:
    const ZUZoneRule& Rule() const override { return RULE; }
};
