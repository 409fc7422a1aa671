/*
 * Deals no damage; the attacker receives the shield for the weapon's duration.
 */
#include "weapons/ZUSpotShieldMagic.h"

const ZUSpotRule ZUSpotShieldMagic::RULE = {
    .needsMinionAttacker = true,
    .damage = ZUSpotRule::Damage::NONE,
    .effects = {{{Defs::TYPE_EFFECT::SHIELD_MAGIC, ZUSpotRule::Mode::SELF}}},
};
