/*
 * No damage, just one freeze, given only to a minion target.
 */
#include "weapons/ZUSpotFreeze.h"

const ZUSpotRule ZUSpotFreeze::RULE = {
    .needsMinionAttacker = false,
    .damage = ZUSpotRule::Damage::NONE,
    .effects = {{{Defs::TYPE_EFFECT::FREEZE, ZUSpotRule::Mode::DIRECT_TARGET}}},
};
