/*
 * Deals the bolt's own attack first; the poison is worked out on a copy, leaving m_value
 * unchanged.
 */
#include "weapons/ZUBoltPoison.h"

void ZUBoltPoison::ApplyAttack()
{
    ZUBolt::ApplyAttack();
    ZUDouble tenth(m_value.m_atkF, m_value.m_atkJ);
    tenth.Multiple(100);
    tenth.ShiftUnitDown(1);
    GiveDirectEffect(ZUEffectData(Defs::TYPE_EFFECT::POISON, tenth, POISON_DURATION));
}
