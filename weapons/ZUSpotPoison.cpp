/*
 * Direct damage comes first, then a poison with its strength taken from PoisonValue.
 */
#include "weapons/ZUSpotPoison.h"

const ZUSpotRule ZUSpotPoison::RULE = {
    .needsMinionAttacker = false,
    .damage = ZUSpotRule::Damage::DIRECT,
    .effects = {{{Defs::TYPE_EFFECT::POISON, ZUSpotRule::Mode::DIRECT_TARGET, ZUSpotRule::Duration::WEAPON, true}}},
};
