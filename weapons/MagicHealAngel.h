#pragma once
// MagicHealAngel: heals every minion of the caster's side by (p0, p1) over
// seven seconds.
#include "weapons/ZUMagicSpell.h"

class MagicHealAngel : public ZUMagicSpell {
public:
    static constexpr float HEAL_DURATION = 7.0f;

    void Run(ZUBaseActor* attacker, int param0, int param1, int param2) override;

    int GetHealF() const { return _healF; }
    int GetHealJ() const { return _healJ; }

private:
    int _healF = 0;
    int _healJ = 0;
};
