/*
 * Adds the poison in ToExplosion, which update calls only on a hit, before ApplyAttack.
 */
#include "weapons/ZUArrowPoison.h"

void ZUArrowPoison::ToExplosion()
{
    ZUArrow::ToExplosion();
    GiveDirectEffect(ZUEffectData(Defs::TYPE_EFFECT::POISON, HalfAttack(), POISON_DURATION));
}
