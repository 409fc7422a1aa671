#pragma once
// ZUZonePoison: a zone (see ZUZoneSkill) that poisons the enemy minions around the target.
#include "weapons/ZUZoneSkill.h"

class ZUZonePoison : public ZUZoneSkill {
public:
    static const ZUZoneRule RULE;

protected:
    const ZUZoneRule& Rule() const override { return RULE; }
};
