#pragma once
// MagicShieldMagic: Gives every minion of the caster's side a magic shield for p0 tenths of a second.
#include "weapons/ZUMagicSpell.h"

class MagicShieldMagic : public ZUMagicSpell {
public:
    void Run(ZUBaseActor* attacker, int param0, int param1, int param2) override;
};
