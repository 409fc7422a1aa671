/*
 * Fills both effect slots, so two separate shield abilities start around the attacker, each valued
 * 0/0.
 */
#include "weapons/ZUZoneShieldPhysicMagic.h"

const ZUZoneRule ZUZoneShieldPhysicMagic::RULE = {
    .followsAttacker = true,
    .isAttackRadius = false,
    .needsMinionAttacker = true,
    .needsMinionTarget = true,
    .effects = {{{Defs::TYPE_EFFECT::SHIELD_PHYSIC, false}, {Defs::TYPE_EFFECT::SHIELD_MAGIC, false}}},
};
