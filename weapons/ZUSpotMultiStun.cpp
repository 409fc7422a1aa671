/*
 * Area damage comes first, then a stun over the same circle.
 */
#include "weapons/ZUSpotMultiStun.h"

const ZUSpotRule ZUSpotMultiStun::RULE = {
    .needsMinionAttacker = true,
    .damage = ZUSpotRule::Damage::AREA,
    .effects = {{{Defs::TYPE_EFFECT::STUN, ZUSpotRule::Mode::AREA}}},
};
