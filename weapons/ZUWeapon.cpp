/*
 * Keeps the state of one shot and the steps that subclasses share: ResetInfo stores target and
 * attacker and marks the flight as running, and the attack and effect helpers pass both to the
 * host. StopAndTrash ends the flight and returns the weapon through Trash. Host, owner and actors
 * are looked up again at each use, because they can vanish in mid-flight.
 */
#include "weapons/ZUWeapon.h"

#include "engine/GameObject.h"
#include "weapons/ZUAbility.h"

void ZUWeapon::InitInfo(int index, IWeapon* trasher)
{
    m_skillIndex = index;
    m_trasher = trasher;
    m_isMoving = false;
}

void ZUWeapon::ResetInfo(ZUBaseActor* target, ZUBaseActor* attacker, Vector2 /*posStart*/)
{
    m_attacker = attacker;
    m_target = target;
    m_isMoving = true;
}

bool ZUWeapon::DetectCollision()
{
    const ZUBaseActor* target = m_target.Get();
    if (!target)
        return false;
    ZUCoreST t = target->GetCoreSt();
    ZUCoreST w = GetCoreSt();
    Vector2 d = t.pos - w.pos;
    float sum = t.radius + w.radius;
    // Squared lengths spare a square root; radii 3 and 2 just touch at an offset of (3, 4), since
    // 25 <= 25.
    return d.x * d.x + d.y * d.y <= sum * sum;
}

void ZUWeapon::SetAtk(int atkF, int atkJ, float dur)
{
    m_value = WValue(atkF, atkJ);
    m_duration = dur;
}

void ZUWeapon::AttackTargetDirect()
{
    IWeaponHost* gc = m_gc.get();
    ZUBaseActor* target = m_target.Get();
    if (!gc || !target)
        return;
    ZUBaseActor* attacker = m_attacker.Get();
    gc->Attack_Direct(attacker, target, m_value.m_atkF, m_value.m_atkJ, attacker && attacker->IsMagicAtk());
}

void ZUWeapon::StopAndTrash()
{
    m_isMoving = false;
    Trash();
}

void ZUWeapon::StopAndTrashAfter(float delay)
{
    if (IWeaponHost* gc = m_gc.get())
        gc->Start_Timer(&game_object(), "Delay_bolt", delay);
    else
        StopAndTrash();
}

void ZUWeapon::Trash()
{
    if (!game_object().active_self())
        return;
    if (IWeapon* trasher = m_trasher.get())
        trasher->TrashRangeWeapon(this);
    else
        game_object().set_active(false);
}

void ZUWeapon::GiveDirectEffect(const ZUEffectData& effectData)
{
    IWeaponHost* gc = m_gc.get();
    ZUBaseActor* target = m_target.Get();
    // A shooter that has begun another life no longer has a side to give
    // the effect in the name of.
    ZUBaseActor* attacker = m_attacker.Get();
    // These checks come before ReuseAbility so that no ability is taken and then left unused.
    if (!gc || !target || !attacker || !ZUAbility::AsEffectable(target))
        return;
    ZUAbility* ability = gc->ReuseAbility();
    if (!ability)
        return;
    ability->Reset_Ability(gc, attacker, gc->GetAbilityId(), effectData);
    ability->RunAbility_Direct(target);
}

ZUDouble ZUWeapon::HalfAttack() const
{
    ZUDouble half(m_value.m_atkF, m_value.m_atkJ);
    // A unit is a factor of 1000, so this is 500/1000: F 7 at J 1 means 7000 and halves to 3500.
    half.Multiple(500);
    half.ShiftUnitDown(1);
    return half;
}
