/*
 * Starts attack-valued poison of the zone's own radius; the attacker needn't be a minion.
 */
#include "weapons/ZUZonePoison.h"

const ZUZoneRule ZUZonePoison::RULE = {
    .followsAttacker = false,
    .isAttackRadius = false,
    .needsMinionAttacker = false,
    .needsMinionTarget = true,
    .effects = {{{Defs::TYPE_EFFECT::POISON, true}}},
};
