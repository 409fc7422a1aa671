/*
 * Area damage alone, and nothing at all without a minion attacker.
 */
#include "weapons/ZUSpotMulti.h"

const ZUSpotRule ZUSpotMulti::RULE = {
    .needsMinionAttacker = true,
    .damage = ZUSpotRule::Damage::AREA,
    .effects = {},
};
