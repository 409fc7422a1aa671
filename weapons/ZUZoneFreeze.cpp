/*
 * Starts a freeze valued 0/0, fixed on the target; both actors must be minions.
 */
#include "weapons/ZUZoneFreeze.h"

const ZUZoneRule ZUZoneFreeze::RULE = {
    .followsAttacker = false,
    .isAttackRadius = true,
    .needsMinionAttacker = true,
    .needsMinionTarget = true,
    .effects = {{{Defs::TYPE_EFFECT::FREEZE, false}}},
};
