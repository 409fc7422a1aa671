/*
 * Adds a freeze lasting m_duration after the ordinary ray attack.
 */
#include "weapons/ZURayFreeze.h"

void ZURayFreeze::ApplyAttack()
{
    ZURay::ApplyAttack();
    GiveDirectEffect(ZUEffectData(Defs::TYPE_EFFECT::FREEZE, 0, 0, m_duration));
}
