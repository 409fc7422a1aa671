/*
 * Sorts effect kinds by the side that receives them; a kind missing from the switch, NONE
 * included, counts as one for enemies.
 */
#include "weapons/ZUEffectData.h"

bool ZUEffectData::IsGoodType(Defs::TYPE_EFFECT type)
{
    switch (type) {
    case Defs::TYPE_EFFECT::HEAL:
    case Defs::TYPE_EFFECT::SHIELD_PHYSIC:
    case Defs::TYPE_EFFECT::SHIELD_MAGIC:
    case Defs::TYPE_EFFECT::SPEED_UP:
    case Defs::TYPE_EFFECT::UNSPEED_DOWN:
    case Defs::TYPE_EFFECT::UNSTUN:
    case Defs::TYPE_EFFECT::UNPOISON:
    case Defs::TYPE_EFFECT::UNFREEZE:
        return true;
    default:
        return false;
    }
}
