#pragma once
// ZUHealBolt: a bolt that heals instead of hurting: the minion it reaches
// heals the bolt's attack per second for _healDuration (3 s).
#include "weapons/ZUBolt.h"

class ZUHealBolt : public ZUBolt {
public:
    static constexpr float HEAL_DURATION = 3.0f;

    void ApplyAttack() override;
    float GetHealDuration() const { return _healDuration; }

private:
    float _healDuration = HEAL_DURATION;
};
