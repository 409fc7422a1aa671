#pragma once
// ZUSpotRule: what one spot class does when fired, as a row of the spot
// table: a damage, then up to two status effects, each with its target.
#include <array>

#include "data/Defs.h"

struct ZUSpotRule {
    enum class Damage { NONE, DIRECT, AREA };
    // DIRECT_TARGET and AREA need a minion target; SELF a minion attacker.
    enum class Mode { NONE, DIRECT_TARGET, SELF, GLOBAL, AREA };
    // WEAPON: the duration the owner passed; ZERO: 0 s.
    enum class Duration { WEAPON, ZERO };

    struct Effect {
        Defs::TYPE_EFFECT type = Defs::TYPE_EFFECT::NONE;
        Mode mode = Mode::NONE;
        Duration duration = Duration::WEAPON;
        // Poison per second from the attack (x 1000/duration, one unit down); else 0/0.
        bool isPoisonValue = false;
    };

    // Without a minion attacker nothing at all happens.
    bool needsMinionAttacker = false;
    Damage damage = Damage::NONE;
    std::array<Effect, 2> effects{};
};
