/*
 * Starts attack-valued damage around a minion attacker; the target needn't be one.
 */
#include "weapons/ZUZoneDeath.h"

const ZUZoneRule ZUZoneDeath::RULE = {
    .followsAttacker = true,
    .isAttackRadius = false,
    .needsMinionAttacker = true,
    .needsMinionTarget = false,
    .effects = {{{Defs::TYPE_EFFECT::DAMAGE, true}}},
};
