#pragma once
// ZUZoneSpeedUp: a zone (see ZUZoneSkill) that speeds up its attacker's side around the attacker, moving with it.
#include "weapons/ZUZoneSkill.h"

class ZUZoneSpeedUp : public ZUZoneSkill {
public:
    static const ZUZoneRule RULE;

protected:
    const ZUZoneRule& Rule() const override { return RULE; }
};
