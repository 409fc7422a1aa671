/*
 * Deals no damage; the attacker is shielded for the weapon's duration.
 */
#include "weapons/ZUSpotShieldPhysic.h"

const ZUSpotRule ZUSpotShieldPhysic::RULE = {
    .needsMinionAttacker = true,
    .damage = ZUSpotRule::Damage::NONE,
    .effects = {{{Defs::TYPE_EFFECT::SHIELD_PHYSIC, ZUSpotRule::Mode::SELF}}},
};
