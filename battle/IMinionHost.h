#pragma once
// IMinionHost: what a minion asks of the battle beyond the actor bases'
// needs: the mode, the paths, the named timers, the targeting queries, the
// attacks and the bookkeeping of deaths. The battle controller implements it;
// tests script a fake. Every query answers "none" by default, the attacks
// hit only what they are given, and the timers do nothing (a minion of a
// host without timers is never born).
#include <string>

#include "battle/IActorHost.h"
#include "battle/TYPE_INGAME.h"
#include "data/Defs.h"
#include "data/Formula.h"

class PathController;
class ZUMinion;

namespace engine {
class GameObject;
}

class IMinionHost : public IActorHost {
public:
    // ---- The battle ------------------------------------------------------------
    virtual TYPE_INGAME GetTypeIngame() const { return TYPE_INGAME::STAGE; }
    // Between the clean-up and the next battle: no weapon is fired then.
    virtual bool IsResetingForNewIngame() const { return false; }
    // Either side's leader.
    virtual bool IsHero(const ZUBase* /*test*/) const { return false; }
    virtual PathController* GetPathController() { return nullptr; }
    // The shop's tenfold attack buff runs.
    virtual bool IsPower10State() const { return false; }
    // The relic effect sums (percent) that raise a minion of that side,
    // species and attack range; the own relics for ALLIANCE, the opponent's
    // in PVP for the other side.
    virtual Formula::SpecEffects GetSpecEffects(Defs::ZUALLY_TYPE /*ally*/, Defs::SPECIES /*species*/,
                                                bool /*isRanger*/)
    {
        return {};
    }

    // ---- Named timers (the battle's timer service) ----------------------------
    virtual void Start_Timer(engine::GameObject* /*target*/, const std::string& /*func*/, float /*dur*/,
                             bool /*isRepeat*/)
    {}
    virtual void Stop_Timer(engine::GameObject* /*target*/, const std::string& /*func*/) {}

    // ---- Targeting (alive lists in join order; ties to the earlier) -----------
    // The first enemy tower within reach, else an enemy leader within reach.
    virtual ZUBaseActor* DetectFacility(ZUBaseActor* /*caller*/) { return nullptr; }
    // The closest detectable enemy within reach that is not a tower.
    virtual ZUBaseActor* DetectClosestEnemy(ZUBaseActor* /*caller*/) { return nullptr; }
    // The closest detectable enemy tower within reach.
    virtual ZUBaseActor* DetectClosestFacility(ZUBaseActor* /*caller*/) { return nullptr; }
    // The first detectable enemy, not a tower, that the caller's front attack
    // circle overlaps.
    virtual ZUBaseActor* DetectAnyAttackableEnemy(ZUBaseActor* /*caller*/) { return nullptr; }
    // The first detectable enemy provoker within 350.
    virtual ZUBaseActor* DetectProvokeEnemyMinion(ZUBaseActor* /*caller*/) { return nullptr; }
    // The detectable enemy (not a tower) with the lowest hit points in reach.
    virtual ZUBaseActor* DetectWeekestEnemy(ZUBaseActor* /*caller*/) { return nullptr; }
    // The other ally minion in reach missing the most hit points (above 0).
    virtual ZUBaseActor* DetectDamagedAlliance(ZUBaseActor* /*caller*/) { return nullptr; }
    // An ally minion (the caller included) from a random start in the list.
    virtual ZUBaseActor* DetectRandomAlliance(ZUBaseActor* /*caller*/, bool /*isInDetectArea*/) { return nullptr; }

    // ---- Attacks ---------------------------------------------------------------
    // target->ApplyDamage(attacker, ...) when there is a target.
    virtual void Attack_Direct(ZUBaseActor* attacker, ZUBaseActor* target, int atkF, int atkJ, bool isMagic);
    // Every living actor (an enemy when isOnlyEnemy) that the attacker's front
    // attack circle overlaps; nobody without the lists.
    virtual void Attack_Broad(ZUBaseActor* /*attacker*/, int /*atkF*/, int /*atkJ*/, bool /*isMagic*/,
                              bool /*isOnlyEnemy*/)
    {}

    // ---- Deaths ---------------------------------------------------------------
    // A fallen minion that is not a guard: the deck may send it again.
    virtual void ReserveReborn(ZUMinion* /*minion*/) {}
};
