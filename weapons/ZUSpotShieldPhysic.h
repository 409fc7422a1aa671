#pragma once
// ZUSpotShieldPhysic: a spot (see ZUSpotBase) with a physical shield on its minion attacker itself.
#include "weapons/ZUSpotBase.h"

class ZUSpotShieldPhysic : public ZUSpotBase {
public:
    static const ZUSpotRule RULE;

protected:
    const ZUSpotRule& Rule() const override { return RULE; }
};
