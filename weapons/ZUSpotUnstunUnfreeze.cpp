/*
 * Defines a damage-free rule with two global effects in a fixed order, both given an explicit ZERO
 * duration.
 */
#include "weapons/ZUSpotUnstunUnfreeze.h"

const ZUSpotRule ZUSpotUnstunUnfreeze::RULE = {
    .needsMinionAttacker = false,
    .damage = ZUSpotRule::Damage::NONE,
    .effects = {{{Defs::TYPE_EFFECT::UNSTUN, ZUSpotRule::Mode::GLOBAL, ZUSpotRule::Duration::ZERO},
                 {Defs::TYPE_EFFECT::UNFREEZE, ZUSpotRule::Mode::GLOBAL, ZUSpotRule::Duration::ZERO}}},
};
