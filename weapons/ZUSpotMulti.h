#pragma once
// ZUSpotMulti: a spot (see ZUSpotBase) that hits every enemy in its minion attacker's attack circle.
#include "weapons/ZUSpotBase.h"

class ZUSpotMulti : public ZUSpotBase {
public:
    static const ZUSpotRule RULE;

protected:
    const ZUSpotRule& Rule() const override { return RULE; }
};
