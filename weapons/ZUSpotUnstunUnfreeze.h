#pragma once
// ZUSpotUnstunUnfreeze: a spot (see ZUSpotBase) that ends the stuns, then the freezes, of the attacker's side.
#include "weapons/ZUSpotBase.h"

class ZUSpotUnstunUnfreeze : public ZUSpotBase {
public:
    static const ZUSpotRule RULE;

protected:
    const ZUSpotRule& Rule() const override { return RULE; }
};
