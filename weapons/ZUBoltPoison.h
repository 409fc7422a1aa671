#pragma once
// ZUBoltPoison: a bolt that also poisons a minion it hits, a tenth of its
// attack per second for 2 s on top of the hit.
#include "weapons/ZUBolt.h"

class ZUBoltPoison : public ZUBolt {
public:
    static constexpr float POISON_DURATION = 2.0f;

    void ApplyAttack() override;
};
