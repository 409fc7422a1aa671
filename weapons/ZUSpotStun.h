#pragma once
// ZUSpotStun: a spot (see ZUSpotBase); fired by a minion: a direct hit, then a stun on the target
// minion; fired by anything else it does nothing.
#include "weapons/ZUSpotBase.h"

class ZUSpotStun : public ZUSpotBase {
public:
    static const ZUSpotRule RULE;

protected:
    const ZUSpotRule& Rule() const override { return RULE; }
};
