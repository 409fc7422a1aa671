/*
 * Defines the constant rule that Rule() hands to the ZUZoneSkill base.
 */
#include "weapons/ZUZoneSpeedUp.h"

const ZUZoneRule ZUZoneSpeedUp::RULE = {
    .followsAttacker = true,
    .isAttackRadius = false,
    .needsMinionAttacker = true,
    .needsMinionTarget = true,
    .effects = {{{Defs::TYPE_EFFECT::SPEED_UP, false}}},
};
