/*
 * A GLOBAL shield without damage, for which any attacker will do.
 */
#include "weapons/ZUSpotShieldMagicAll.h"

const ZUSpotRule ZUSpotShieldMagicAll::RULE = {
    .needsMinionAttacker = false,
    .damage = ZUSpotRule::Damage::NONE,
    .effects = {{{Defs::TYPE_EFFECT::SHIELD_MAGIC, ZUSpotRule::Mode::GLOBAL}}},
};
