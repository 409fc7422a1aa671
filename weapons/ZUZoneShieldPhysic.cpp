/*
 * Starts a shield valued 0/0 around the attacker, provided the target is a minion too.
 */
#include "weapons/ZUZoneShieldPhysic.h"

const ZUZoneRule ZUZoneShieldPhysic::RULE = {
    .followsAttacker = true,
    .isAttackRadius = false,
    .needsMinionAttacker = true,
    .needsMinionTarget = true,
    .effects = {{{Defs::TYPE_EFFECT::SHIELD_PHYSIC, false}}},
};
