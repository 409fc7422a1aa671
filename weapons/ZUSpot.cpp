/*
 * Gives ZUSpotBase a rule with direct damage and no effects.
 */
#include "weapons/ZUSpot.h"

const ZUSpotRule ZUSpot::RULE = {
    .needsMinionAttacker = false,
    .damage = ZUSpotRule::Damage::DIRECT,
    .effects = {},
};
