#pragma once
// ZUArrowPoison: an arrow whose hit also poisons a minion for half the
// arrow's attack per second over 2 s (not towers or portals).
#include "weapons/ZUArrow.h"

class ZUArrowPoison : public ZUArrow {
public:
    static constexpr float POISON_DURATION = 2.0f;

protected:
    void ToExplosion() override;
};
