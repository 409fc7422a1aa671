/*
 * Replaces the given target before the normal arrow launch and adds the stun in ToExplosion, which
 * only a hit reaches.
 */
#include "weapons/ZUArrowStun.h"

ZUBaseActor* ZUArrowStun::ChooseTarget(IWeaponHost* gc, ZUBaseActor* target, ZUBaseActor* attacker)
{
    if (!gc)
        return target;
    if (target && gc->IsHero(target))
        return target;
    return attacker ? gc->DetectRandomEnemy(attacker, true) : nullptr;
}

void ZUArrowStun::ResetInfo(ZUBaseActor* target, ZUBaseActor* attacker, Vector2 posStart)
{
    ZUArrow::ResetInfo(ChooseTarget(m_gc.get(), target, attacker), attacker, posStart);
}

void ZUArrowStun::ToExplosion()
{
    ZUArrow::ToExplosion();
    // Written back to the field, so GetTimeStun returns 1 after the first hit; a set time is kept.
    if (m_timeStun == 0.0f)
        m_timeStun = DEFAULT_TIME_STUN;
    GiveDirectEffect(ZUEffectData(Defs::TYPE_EFFECT::STUN, HalfAttack(), m_timeStun));
}
