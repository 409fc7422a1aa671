#pragma once
// ZUSpot: a spot (see ZUSpotBase) with a direct hit on the target.
#include "weapons/ZUSpotBase.h"

class ZUSpot : public ZUSpotBase {
public:
    static const ZUSpotRule RULE;

protected:
    const ZUSpotRule& Rule() const override { return RULE; }
};
