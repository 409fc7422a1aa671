#pragma once
// MagicShieldPhysic: Gives every minion of the caster's side a physical shield for p0 tenths of a second.
#include "weapons/ZUMagicSpell.h"

class MagicShieldPhysic : public ZUMagicSpell {
public:
    void Run(ZUBaseActor* attacker, int param0, int param1, int param2) override;
};
