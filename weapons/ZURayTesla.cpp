/*
 * Overrides two steps of ZURay::ResetInfo, which runs the attack first, so the alive check in
 * ShowHit already sees its result.
 */
#include "weapons/ZURayTesla.h"

#include "engine/GameObject.h"

void ZURayTesla::ApplyAttack()
{
    IWeaponHost* gc = m_gc.get();
    ZUBaseActor* target = m_target.Get();
    ZUBaseActor* attacker = m_attacker.Get();
    // If one of them is gone no damage is dealt, yet the beam still runs its course.
    if (!gc || !target || !attacker)
        return;
    gc->Attack_Direct(attacker, target, m_value.m_atkF, m_value.m_atkJ, attacker->IsMagicAtk());
}

void ZURayTesla::ShowHit(Vector2 /*to*/)
{
    const ZUBaseActor* target = m_target.Get();
    if (!target || !target->IsAlive())
        return;
    ZURay::ShowHit(target->GetPos_Core());
}
