#pragma once
// ZUHealAll: an instant weapon fired at an allied minion. It heals every
// alive minion of its attacker's side by the weapon's attack per second for
// the weapon's duration, and goes back to its owner a second later. The
// target only decides whether the heal happens: it must be a minion.
#include "weapons/ZUSpotBase.h"

class ZUHealAll : public ZUSpotBase {
public:
    void ApplyAttack() override;

protected:
    const ZUSpotRule& Rule() const override;
};
