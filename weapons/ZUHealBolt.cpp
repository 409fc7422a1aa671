/*
 * Passes the attack values on as heal strength through GiveDirectEffect.
 */
#include "weapons/ZUHealBolt.h"

void ZUHealBolt::ApplyAttack()
{
    GiveDirectEffect(ZUEffectData(Defs::TYPE_EFFECT::HEAL, m_value.m_atkF, m_value.m_atkJ, _healDuration));
}
