#include "weapons/ZUMeteoStun.h"

#include "weapons/ZUAbility.h"

void ZUMeteoStun::ApplyAttack()
{
    ZUMeteo::ApplyAttack();
    IWeaponHost* gc = m_gc.get();
    ZUBaseActor* target = m_target.Get();
    ZUBaseActor* attacker = m_attacker.Get();
    // The stun is given in the attacker's name: one that has begun another
    // life has no side to give it for.
    if (!gc || !target || !attacker || !ZUAbility::AsEffectable(target))
        return;
    ZUAbility* ability = gc->ReuseAbility();
    if (!ability)
        return;
    ability->Reset_Ability(gc, attacker, gc->GetAbilityId(), ZUEffectData(Defs::TYPE_EFFECT::STUN, 0, 0, m_duration));
    ability->RunAbility_Area(target, false, m_posEnd, m_radius_multiDamage, m_duration);
}
