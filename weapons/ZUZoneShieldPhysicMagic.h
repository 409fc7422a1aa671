#pragma once
// ZUZoneShieldPhysicMagic: a zone (see ZUZoneSkill) that shields its attacker's side around the attacker from
// physical and magic attacks, moving with it.
#include "weapons/ZUZoneSkill.h"

class ZUZoneShieldPhysicMagic : public ZUZoneSkill {
public:
    static const ZUZoneRule RULE;

protected:
    const ZUZoneRule& Rule() const override { return RULE; }
};
