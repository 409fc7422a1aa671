#pragma once
// ZUSpotMultiStun: a spot (see ZUSpotBase) that hits every enemy in its minion attacker's attack circle and,
// aimed at a minion, stuns the enemy minions in that circle once.
#include "weapons/ZUSpotBase.h"

class ZUSpotMultiStun : public ZUSpotBase {
public:
    static const ZUSpotRule RULE;

protected:
    const ZUSpotRule& Rule() const override { return RULE; }
};
