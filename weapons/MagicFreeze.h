#pragma once
// MagicFreeze: Freezes every enemy minion of the caster for p0 tenths of a second.
#include "weapons/ZUMagicSpell.h"

class MagicFreeze : public ZUMagicSpell {
public:
    void Run(ZUBaseActor* attacker, int param0, int param1, int param2) override;
};
