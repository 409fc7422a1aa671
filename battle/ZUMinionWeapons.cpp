// ZUMinion: its weapon pools, the bomber's bomb, passive shields and the
// status effects it carries.
#include "battle/ZUMinion.h"
#include "weapons/ZUAbility.h"
#include "weapons/ZUEffect.h"
#include "weapons/ZUEffectData.h"
#include "weapons/ZUWeaponMaker.h"

namespace {
// A passive shield lasts as long as any battle.
constexpr float DURATION_PASSIVE_SHIELD = 1e9f;
} // namespace

// The minion's host need not be a weapon host. If it is not, or there is none, this gives null and
// the weapon methods do nothing.
IWeaponHost* ZUMinion::WeaponHost() const { return dynamic_cast<IWeaponHost*>(m_minionHost.get()); }

void ZUMinion::PrepareWeapons()
{
    IWeaponHost* host = WeaponHost();
    if (!host)
        return;
    if (m_isRanger)
        ChargeRangePool(1);
    if (m_hasSkill)
        ChargeSkillPool();
    if (m_hasSkill2)
        ChargeSkill2ndPool();
    // The bomb is made once and kept outside the pool, switched off until the blast. Further calls
    // keep the existing one.
    if (m_isBombman && !_bombSkill) {
        if (ZUWeapon* bomb = ZUWeaponMaker::MakeWeapon(m_bombIndex, this, host)) {
            bomb->game_object().set_active(false);
            _bombSkill = bomb;
        }
    }
}

void ZUMinion::ChargeRangePool(int num)
{
    // Range and skill weapons share one pool and are told apart by their weapon index.
    if (IWeaponHost* host = WeaponHost())
        ZUWeaponMaker::AddWeapons(m_skillPool, m_rangeIndex, num, this, host);
}

void ZUMinion::ChargeSkillPool()
{
    if (IWeaponHost* host = WeaponHost())
        ZUWeaponMaker::AddWeapons(m_skillPool, m_skillIndex, 1, this, host);
}

void ZUMinion::ChargeSkill2ndPool()
{
    if (IWeaponHost* host = WeaponHost())
        ZUWeaponMaker::AddWeapons(m_skillPool, m_skill2ndIndex, 1, this, host);
}

void ZUMinion::TrashRangeWeapon(ZUWeapon* range)
{
    if (!range)
        return;
    // The bomb belongs to _bombSkill and not to the pool, so it is only switched off and stays
    // ready for reuse.
    if (range == _bombSkill.get()) {
        range->game_object().set_active(false);
        return;
    }
    m_skillPool.TrashItem(&range->game_object(), range, range->GetSkillIndex());
}

void ZUMinion::LaunchWeapon(int weaponIndex, ZUBaseActor* target, int atkF, int atkJ, float duration,
                            Vector2 posStart)
{
    IWeaponHost* host = WeaponHost();
    if (!host)
        return;
    ZUWeapon* weapon = nullptr;
    // The bomb index counts as special only for a bomber; for other minions every index is served
    // from the pool.
    if (m_isBombman && weaponIndex == m_bombIndex) {
        weapon = _bombSkill.get();
    } else {
        const bool isRange = m_isRanger && weaponIndex == m_rangeIndex;
        weapon = ZUWeaponMaker::TakeWeapon(m_skillPool, weaponIndex,
                                           isRange ? ZUWeaponMaker::BATCH_RANGE : ZUWeaponMaker::BATCH_SKILL, this,
                                           host);
    }
    if (!weapon)
        return;
    weapon->game_object().set_active(true);
    // The attack values are set before ResetInfo hands over the target and start position, so the
    // weapon begins its flight with them in place.
    weapon->SetAtk(atkF, atkJ, duration);
    weapon->ResetInfo(target, this, posStart);
}

// The shield runs as an ordinary ability aimed at the minion itself, so it is counted like any
// other shield effect. If the host has no ability to spare, the minion gets none.
void ZUMinion::RunPassiveShield(Defs::TYPE_EFFECT type)
{
    IWeaponHost* host = WeaponHost();
    ZUAbility* ability = host ? host->ReuseAbility() : nullptr;
    if (!ability)
        return;
    const int id = host->GetAbilityId();
    ability->Reset_Ability(host, this, id, ZUEffectData(type, 0, 0, DURATION_PASSIVE_SHIELD));
    ability->RunAbility_Direct(this);
}

// ---- Status effects -------------------------------------------------------------------

bool ZUMinion::ApplyEffect(ZUEffect* effect)
{
    IMinionEffects* applier = m_effectApplier.get();
    // False tells the caller that the effect was not taken on: there was no effect or applier, or
    // the minion is dead, rising or immune.
    if (!effect || !applier || !AcceptsEffect(effect->GetEffectType()))
        return false;
    applier->ApplyEffect(effect);
    return true;
}

void ZUMinion::DisApplyEffect(ZUEffect* effect)
{
    IMinionEffects* applier = m_effectApplier.get();
    // Once the minion is dead, removals are no longer passed on to the applier.
    if (m_isAlive && applier)
        applier->DisApplyEffect(effect);
}

ZUEffect* ZUMinion::GetEffectFromId(int idAbility)
{
    IMinionEffects* applier = m_effectApplier.get();
    return applier ? applier->GetEffectFromId(idAbility) : nullptr;
}
