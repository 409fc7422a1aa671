#pragma once
// ZUSpotFreeze: a spot (see ZUSpotBase) that freezes the target minion for the weapon's duration.
#include "weapons/ZUSpotBase.h"

class ZUSpotFreeze : public ZUSpotBase {
public:
    static const ZUSpotRule RULE;

protected:
    const ZUSpotRule& Rule() const override { return RULE; }
};
