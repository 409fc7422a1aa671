/*
 * Turns the shot into one global heal ability taken from the host, leaving the spot base an empty
 * rule.
 */
#include "weapons/ZUHealAll.h"

#include "weapons/ZUAbility.h"

const ZUSpotRule& ZUHealAll::Rule() const
{
    // Static, so the returned reference outlives the call.
    static const ZUSpotRule none{};
    return none;
}

void ZUHealAll::ApplyAttack()
{
    IWeaponHost* gc = m_gc.get();
    ZUBaseActor* target = m_target.Get();
    ZUBaseActor* attacker = m_attacker.Get();
    // Without an attacker there is no side to heal.
    if (!gc || !target || !attacker || !ZUAbility::AsEffectable(target))
        return;
    ZUAbility* ability = gc->ReuseAbility();
    // When ReuseAbility gives nothing, the heal is dropped.
    if (!ability)
        return;
    ability->Reset_Ability(gc, attacker, gc->GetAbilityId(),
                           ZUEffectData(Defs::TYPE_EFFECT::HEAL, m_value.m_atkF, m_value.m_atkJ, m_duration));
    ability->RunAbility_Global();
}
