#pragma once
// ZUZoneShieldPhysic: a zone (see ZUZoneSkill) that shields its attacker's side around the attacker from physical
// attacks, moving with it.
#include "weapons/ZUZoneSkill.h"

class ZUZoneShieldPhysic : public ZUZoneSkill {
public:
    static const ZUZoneRule RULE;

protected:
    const ZUZoneRule& Rule() const override { return RULE; }
};
