#pragma once
// ZURayTesla: one beam of the chain lightning. A ray with its own hit
// effect ("hit_effect/hit_tesla"), shown only on a target the hit left
// alive, at its core at that moment.
#include "weapons/ZURay.h"

class ZURayTesla : public ZURay {
public:
    static constexpr const char* HIT_TESLA = "hit_effect/hit_tesla";

    void ApplyAttack() override;

protected:
    std::string HitPath() const override { return HIT_TESLA; }
    void ShowHit(Vector2 to) override;
};
