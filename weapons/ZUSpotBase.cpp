/*
 * Carries out a spot's rule at the moment it is fired. ResetInfo places the spot, calls
 * ApplyAttack if WillApplyAttack allows it, and starts the return timer either way. ApplyAttack
 * deals the damage first, then hands each effect of the rule to GiveEffect together with the
 * attack circle, which it works out once. GiveEffect tests what the effect's mode needs, then
 * borrows an ability from the host, loads it and runs it.
 */
#include "weapons/ZUSpotBase.h"

#include "engine/GameObject.h"
#include "weapons/ZUAbility.h"

const engine::MethodTable* ZUSpotBase::method_table() const
{
    static const engine::MethodTable table(nullptr, {{"DestroyDropedArrow2", &ZUSpotBase::DestroyDropedArrow2}});
    return &table;
}

void ZUSpotBase::ResetInfo(ZUBaseActor* target, ZUBaseActor* attacker, Vector2 posStart)
{
    ZUWeapon::ResetInfo(target, attacker, posStart);
    SetBulletPos(posStart);
    if (WillApplyAttack())
        ApplyAttack();
    DestroyDropedArrow();
}

void ZUSpotBase::DestroyDropedArrow()
{
    if (IWeaponHost* gc = m_gc.get())
        gc->Start_Timer(&game_object(), "DestroyDropedArrow2", RETURN_DELAY);
    else
        Trash();
}

void ZUSpotBase::DestroyDropedArrow2() { Trash(); }

// Scaling by 1000 before the whole-number cast keeps the precision that 1 / duration would lose;
// the shift one unit down then takes the scale out, leaving about attack / duration. For 3 s the
// factor is (int)333.3 = 333, for 2 s it is 500. Above 1000 s it is cut to 0, so there is no
// poison.
ZUDouble ZUSpotBase::PoisonValue(int atkF, int atkJ, float duration)
{
    const int n = duration > 0.0f ? static_cast<int>(1000.0f / duration) : 0;
    ZUDouble v(atkF, atkJ);
    v.Multiple(n);
    v.ShiftUnitDown(1);
    return v;
}

void ZUSpotBase::ApplyAttack()
{
    const ZUSpotRule& rule = Rule();
    IWeaponHost* gc = m_gc.get();
    ZUBaseActor* attacker = m_attacker.Get();
    ZUBaseActor* target = m_target.Get();
    // An actor that AsEffectable accepts is what the rules call a minion.
    const bool attackerIsMinion = attacker && ZUAbility::AsEffectable(attacker);
    if (rule.needsMinionAttacker && !attackerIsMinion)
        return;
    const bool isMagic = attacker && attacker->IsMagicAtk();
    Vector2 attackPos;
    float attackRadius = 0.0f;
    // Stays false without a host or a minion attacker; area damage and area effects are then both
    // skipped.
    const bool hasAttackCircle = gc && attackerIsMinion && gc->GetAttackCircle(attacker, attackPos, attackRadius);

    switch (rule.damage) {
    case ZUSpotRule::Damage::NONE:
        break;
    case ZUSpotRule::Damage::DIRECT:
        if (gc)
            gc->Attack_Direct(attacker, target, m_value.m_atkF, m_value.m_atkJ, isMagic);
        break;
    case ZUSpotRule::Damage::AREA:
        if (gc && hasAttackCircle)
            gc->Attack_Broad_object(attacker, m_value.m_atkF, m_value.m_atkJ, isMagic, attackPos, attackRadius, true,
                                    false);
        break;
    }
    // The array has two fixed slots. One left unset has mode NONE, and GiveEffect returns from it
    // at once.
    for (const ZUSpotRule::Effect& effect : rule.effects)
        GiveEffect(effect, attacker, target, hasAttackCircle, attackPos, attackRadius);
}

void ZUSpotBase::GiveEffect(const ZUSpotRule::Effect& effect, ZUBaseActor* attacker, ZUBaseActor* target,
                            bool hasAttackCircle, Vector2 attackPos, float attackRadius)
{
    using Mode = ZUSpotRule::Mode;
    IWeaponHost* gc = m_gc.get();
    // The ability acts in the attacker's name: without one there is no side.
    if (effect.mode == Mode::NONE || !gc || !attacker)
        return;
    const bool targetIsMinion = target && ZUAbility::AsEffectable(target);
    const bool attackerIsMinion = ZUAbility::AsEffectable(attacker) != nullptr;
    // These tests come before ReuseAbility, so an effect that cannot run takes no ability from the
    // host. GLOBAL asks for nothing more than the attacker checked above.
    switch (effect.mode) {
    case Mode::DIRECT_TARGET:
        if (!targetIsMinion)
            return;
        break;
    case Mode::SELF:
        if (!attackerIsMinion)
            return;
        break;
    case Mode::AREA:
        if (!targetIsMinion || !hasAttackCircle)
            return;
        break;
    case Mode::GLOBAL:
    case Mode::NONE:
        break;
    }
    ZUAbility* ability = gc->ReuseAbility();
    if (!ability)
        return;
    const float duration = effect.duration == ZUSpotRule::Duration::WEAPON ? m_duration : 0.0f;
    // The poison's strength is worked out from m_duration even when the rule's duration is ZERO;
    // only the length of the effect then becomes 0.
    const ZUEffectData data = effect.isPoisonValue
                                  ? ZUEffectData(effect.type, PoisonValue(m_value.m_atkF, m_value.m_atkJ, m_duration),
                                                 duration)
                                  : ZUEffectData(effect.type, 0, 0, duration);
    ability->Reset_Ability(gc, attacker, gc->GetAbilityId(), data);
    switch (effect.mode) {
    case Mode::DIRECT_TARGET:
        ability->RunAbility_Direct(target);
        break;
    case Mode::SELF:
        ability->RunAbility_Direct(attacker);
        break;
    case Mode::GLOBAL:
        ability->RunAbility_Global();
        break;
    case Mode::AREA:
        ability->RunAbility_Area(target, false, attackPos, attackRadius, 0.0f);
        break;
    case Mode::NONE:
        break;
    }
}
