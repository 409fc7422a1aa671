/*
 * Defines a rule with no damage and one global stun.
 */
#include "weapons/ZUSpotStunAll.h"

const ZUSpotRule ZUSpotStunAll::RULE = {
    .needsMinionAttacker = false,
    .damage = ZUSpotRule::Damage::NONE,
    .effects = {{{Defs::TYPE_EFFECT::STUN, ZUSpotRule::Mode::GLOBAL}}},
};
