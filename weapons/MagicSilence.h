#pragma once
// MagicSilence: silences the other side's magic for p0 tenths of a second: a
// cast by the player silences the opponent, a cast by the opponent the player.
#include "weapons/ZUMagicSpell.h"

class MagicSilence : public ZUMagicSpell {
public:
    void Run(ZUBaseActor* attacker, int param0, int param1, int param2) override;
};
