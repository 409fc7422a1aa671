#pragma once
// ZUSpotPoison: a spot (see ZUSpotBase) with a direct hit, then a poison on the target minion that deals
// about the attack once more over the weapon's duration.
#include "weapons/ZUSpotBase.h"

class ZUSpotPoison : public ZUSpotBase {
public:
    static const ZUSpotRule RULE;

protected:
    const ZUSpotRule& Rule() const override { return RULE; }
};
