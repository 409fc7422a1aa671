#pragma once
// ZUZoneDeath: a zone (see ZUZoneSkill) that damages the enemies around its attacker, moving with it.
#include "weapons/ZUZoneSkill.h"

class ZUZoneDeath : public ZUZoneSkill {
public:
    static const ZUZoneRule RULE;

protected:
    const ZUZoneRule& Rule() const override { return RULE; }
};
