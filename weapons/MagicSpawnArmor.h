#pragma once
// MagicSpawnArmor: p1 minions of data index p0 for the caster's side, at the
// strength level of the battle's mode. An index the data does not have
// spawns nothing.
#include "weapons/ZUMagicSpell.h"

class MagicSpawnArmor : public ZUMagicSpell {
public:
    void Run(ZUBaseActor* attacker, int param0, int param1, int param2) override;
};
