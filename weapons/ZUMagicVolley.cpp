/*
 * Runs a timed volley from a pool of weapons that the spell owns. FillPool has to come first;
 * StartVolley then sets the count and attack, update fires one shot per due step, and a weapon
 * returns to the pool through TrashRangeWeapon.
 */
#include "weapons/ZUMagicVolley.h"

#include "engine/GameObject.h"
#include "weapons/ZUWeaponMaker.h"

void ZUMagicVolley::FillPool(int indexSkill, int count)
{
    IWeaponHost* host = GetHost();
    for (int i = 0; i < count; ++i) {
        ZUWeapon* weapon = ZUWeaponMaker::MakeWeapon(indexSkill, this, host);
        if (!weapon)
            break;
        weapon->game_object().set_parent(&game_object());
        m_rangePool.AddItemsToPool(&weapon->game_object(), weapon);
    }
}

void ZUMagicVolley::StartVolley(ZUBaseActor* attacker, int count, int atkF, int atkJ)
{
    _attacker = attacker;
    _isMagicing = true;
    _elapse = 0.0f;
    m_shotsLeft = count;
    _atkF = atkF;
    _atkJ = atkJ;
}

void ZUMagicVolley::update()
{
    if (!_isMagicing || !StepDue(_elapse, m_interval))
        return;
    // With 3 shots at 0.2 s, the shots fall at about 0.2, 0.4 and 0.6 s and the volley ends at
    // about 0.8.
    if (m_shotsLeft <= 0) {
        _isMagicing = false;
        return;
    }
    Fire();
    --m_shotsLeft;
}

void ZUMagicVolley::Fire()
{
    IWeaponHost* host = GetHost();
    ZUBaseActor* caster = _attacker.Get();
    if (!host || !caster)
        return;
    ZUBaseActor* target = host->DetectRandomEnemy(caster, false);
    if (!target)
        return;
    // Taken after the target is known, so a shot without one leaves the pool as it was.
    ZUWeapon* weapon = m_rangePool.ReuseItem();
    if (!weapon)
        return;
    weapon->game_object().set_active(true);
    weapon->SetAtk(_atkF, _atkJ, 0.0f);
    Aim(*weapon, target, caster);
}

void ZUMagicVolley::TrashRangeWeapon(ZUWeapon* range)
{
    if (range)
        m_rangePool.TrashItem(&range->game_object(), range);
}
