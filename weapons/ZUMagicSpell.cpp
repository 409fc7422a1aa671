/*
 * Holds what the spells share: links to their battle and controller, mode-dependent strength, a
 * step clock and the hand-over of an effect to a pooled ability. The two strength functions are
 * static and take the host as an argument, so they also give a value without a battle, by the
 * stage rule.
 */
#include "weapons/ZUMagicSpell.h"

#include <algorithm>

#include "data/Formula.h"
#include "engine/Time.h"
#include "state/ZULocalUser.h"
#include "weapons/ZUAbility.h"
#include "weapons/ZUMagicController.h"

void ZUMagicSpell::SetMagicController(ZUMagicController* magicC) { m_magicC = magicC; }

ZUMagicController* ZUMagicSpell::GetMagicController() const
{
    // The handle is typed as the base Component, so the controller has to be cast back; a dead
    // handle gives null.
    return dynamic_cast<ZUMagicController*>(m_magicC.get());
}

int ZUMagicSpell::GetStrengthLevel(IWeaponHost* host, const ZUBaseActor* caster)
{
    if (!host)
        return ZULocalUser::Instance().GetCurrentFloor();
    switch (host->GetIngameMode()) {
    case TYPE_INGAME::DUNGEON:
        return host->GetDungeonLevel();
    case TYPE_INGAME::PVP:
        // The flag picks the enemy side, so a null caster counts as the player's. An average of 0
        // gives level 1.
        return host->GetSideAverageReinforce(caster && !caster->IsAlliance()) + 1;
    case TYPE_INGAME::STAGE:
    default:
        return ZULocalUser::Instance().GetCurrentFloor();
    }
}

void ZUMagicSpell::GetAttackValue(IWeaponHost* host, const ZUBaseActor* caster, int p0, int p1, int dungeonBase,
                                  int pvpBase, int& atkF, int& atkJ)
{
    const TYPE_INGAME mode = host ? host->GetIngameMode() : TYPE_INGAME::STAGE;
    if (mode == TYPE_INGAME::DUNGEON) {
        Formula::GetProperAtk(dungeonBase, host->GetDungeonLevel()).GetIntNum_jiSu(atkF, atkJ);
    } else if (mode == TYPE_INGAME::PVP) {
        // The other side's strength: a player's cast is measured on the opponent.
        const bool otherIsEnemy = caster && caster->IsAlliance();
        const int level = std::max(1, host->GetSideAverageReinforce(otherIsEnemy));
        Formula::GetProperAtk(pvpBase, level).GetIntNum_jiSu(atkF, atkJ);
    } else {
        atkF = p0;
        atkJ = p1;
    }
}

bool ZUMagicSpell::StepDue(float& elapse, float interval)
{
    elapse += engine::delta_time();
    if (elapse < interval)
        return false;
    // The overshoot is dropped: at interval 0.1 and frames of 0.04 s the step falls on the third
    // frame, at 0.12, and counting restarts from 0.
    elapse = 0.0f;
    return true;
}

bool ZUMagicSpell::RunGlobalEffect(ZUBaseActor* caster, const ZUEffectData& effect)
{
    IWeaponHost* host = GetHost();
    ZUAbility* ability = host && caster ? host->ReuseAbility() : nullptr;
    if (!ability)
        return false;
    ability->Reset_Ability(host, caster, host->GetAbilityId(), effect);
    ability->RunAbility_Global();
    return true;
}
