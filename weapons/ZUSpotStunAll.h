#pragma once
// ZUSpotStunAll: a spot (see ZUSpotBase) that stuns every alive minion of the attacker's enemies.
#include "weapons/ZUSpotBase.h"

class ZUSpotStunAll : public ZUSpotBase {
public:
    static const ZUSpotRule RULE;

protected:
    const ZUSpotRule& Rule() const override { return RULE; }
};
