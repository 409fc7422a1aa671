#pragma once
// ZUSpotShieldMagic: a spot (see ZUSpotBase) with a magic shield on its minion attacker itself.
#include "weapons/ZUSpotBase.h"

class ZUSpotShieldMagic : public ZUSpotBase {
public:
    static const ZUSpotRule RULE;

protected:
    const ZUSpotRule& Rule() const override { return RULE; }
};
