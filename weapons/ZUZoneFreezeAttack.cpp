/*
 * Fills both effect slots: a freeze valued 0/0, then damage valued by the weapon's attack.
 */
#include "weapons/ZUZoneFreezeAttack.h"

const ZUZoneRule ZUZoneFreezeAttack::RULE = {
    .followsAttacker = false,
    .isAttackRadius = true,
    .needsMinionAttacker = true,
    .needsMinionTarget = true,
    .effects = {{{Defs::TYPE_EFFECT::FREEZE, false}, {Defs::TYPE_EFFECT::DAMAGE, true}}},
};
