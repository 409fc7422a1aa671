/*
 * Supplies the rule constant that Rule() hands to the base class.
 */
#include "weapons/ZUSpotStun.h"

const ZUSpotRule ZUSpotStun::RULE = {
    .needsMinionAttacker = true,
    .damage = ZUSpotRule::Damage::DIRECT,
    .effects = {{{Defs::TYPE_EFFECT::STUN, ZUSpotRule::Mode::DIRECT_TARGET}}},
};
