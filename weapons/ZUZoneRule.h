#pragma once
// ZUZoneRule: what one zone class starts once its delay is over, as a row of
// the zone table: up to two area effects, their radius and centre.
#include <array>

#include "data/Defs.h"

struct ZUZoneRule {
    struct Effect {
        Defs::TYPE_EFFECT type = Defs::TYPE_EFFECT::NONE;
        // The weapon's attack as value (damage, poison); else 0/0.
        bool isAttackValue = false;
    };

    // Centred on the attacker and following it (else fixed on the target).
    bool followsAttacker = false;
    // The attacker's attack radius instead of the zone's own.
    bool isAttackRadius = false;
    bool needsMinionAttacker = false;
    // A target is always needed; most zones need it to be a minion.
    bool needsMinionTarget = true;
    std::array<Effect, 2> effects{};
};
