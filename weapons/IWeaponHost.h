#pragma once
// IWeaponHost: what weapons, status effects and abilities ask of the battle
// they fight in. The battle controller implements it; tests use a fake.
//
// During a rebuild (the frame between clean-up and the new battle) the
// effect and ability requests answer null and callers skip the effect.
// Hosts are components: weapons, effects and abilities keep them by weak
// handle.
#include <string>
#include <vector>

#include "battle/TYPE_INGAME.h"
#include "data/Defs.h"
#include "data/Vector2.h"
#include "engine/Value.h"
#include "state/ZUMinionData.h"

class ZUBase;
class ZUBaseActor;
class ZUEffect;
class ZUAbility;
class PathController;

namespace engine {
class GameObject;
}

class IWeaponHost {
public:
    virtual ~IWeaponHost() = default;

    // ---- Pools of status effects and abilities --------------------------------
    // An effect object, active; null during a rebuild.
    virtual ZUEffect* ReuseEffect() = 0;
    // Deactivates the effect and pools it; a second return is ignored.
    virtual void TrashEffect(ZUEffect* effect) = 0;
    // An ability object, active; null during a rebuild.
    virtual ZUAbility* ReuseAbility() = 0;
    // Deactivates the ability and pools it; a second return is ignored.
    virtual void TrashAbility(ZUAbility* ability) = 0;
    // 1, 2, 3, ... within one battle.
    virtual int GetAbilityId() = 0;

    // ---- Queries ------------------------------------------------------------
    // The alive minions of both sides, in the order they joined (a copy).
    virtual std::vector<ZUBaseActor*> Get_AllAliveMinions() = 0;
    // Every alive actor (leaders, towers, minions), in the order they joined (a copy).
    virtual std::vector<ZUBaseActor*> Get_AllAliveActors() = 0;
    // Both exist and their sides differ (ZUAllyController).
    virtual bool IsEnemy(const ZUBase* caller, const ZUBase* other) const;
    // Either side's leader (portal or dungeon boss).
    virtual bool IsHero(const ZUBase* test) const = 0;
    // A detectable enemy minion of caller from a random start in the alive
    // list (within caller's reach when isInDetectArea), or null.
    virtual ZUBaseActor* DetectRandomEnemy(ZUBaseActor* caller, bool isInDetectArea) = 0;
    // A detectable minion of caller's side (caller itself included) from a
    // random start in the alive list, within caller's reach when
    // isInDetectArea, or null.
    virtual ZUBaseActor* DetectRandomAlliance(ZUBaseActor* caller, bool isInDetectArea);
    // The detectable actor of caller's side (not caller, not the excluded
    // ones) nearest to caller, at any distance.
    virtual bool DetectClosestAlliance(ZUBaseActor* caller, ZUBaseActor*& target, ZUBaseActor* exclusiveActor = nullptr,
                                       ZUBaseActor* exclusiveActor2 = nullptr);
    // The detectable enemy of caller nearest to it within its detection
    // reach, skipping towers and the excluded actors.
    virtual bool DetectClosestEnemy(ZUBaseActor* caller, ZUBaseActor*& target,
                                    const std::vector<ZUBaseActor*>* exclusives = nullptr);
    // The player's leader and the enemy leader; none in a battle without them.
    virtual ZUBaseActor* GetHero() const { return nullptr; }
    virtual ZUBaseActor* GetEnemyHero() const { return nullptr; }
    // The map's path; none in a battle without a map.
    virtual PathController* GetPathController() const { return nullptr; }

    // ---- Attacks --------------------------------------------------------------
    // target->ApplyDamage(attacker, ...) when there is a target.
    virtual void Attack_Direct(ZUBaseActor* attacker, ZUBaseActor* target, int atkF, int atkJ, bool isMagic);
    // Area damage at pos: every alive actor whose circle (position,
    // m_radiusSelf) overlaps (pos, radius) strictly, skipping non-enemies of
    // spawner when isOnlyEnemy and the leaders when isExceptPortal. No
    // attacker is recorded, so nobody turns on the spawner.
    virtual void Attack_Broad_object(const ZUBase* spawner, int atkF, int atkJ, bool isMagic, Vector2 pos,
                                     float radius, bool isOnlyEnemy, bool isExceptPortal);
    // A minion's attack point (its position plus its attack-point offset,
    // mirrored in x while it faces left) and attack radius; false for
    // anything that is not a minion (towers, portals), which has neither.
    virtual bool GetAttackCircle(const ZUBaseActor* actor, Vector2& pos, float& radius);

    // ---- Objects and timers ---------------------------------------------------
    // The battle's root, under which owners create their weapons.
    virtual engine::GameObject* GetAllObjectsRoot() = 0;
    // Calls the method `func` by name on target after dur seconds of game time.
    virtual void Start_Timer(engine::GameObject* target, const std::string& func, float dur) = 0;
    // Stops the pending calls of `func` on target.
    virtual void Stop_Timer(engine::GameObject* target, const std::string& func);

    // ---- Magic ------------------------------------------------------------------
    // What the magic controller and the spells ask of the battle. The
    // defaults answer as a battle with nothing in it, so a spell does nothing.
    //
    // Spells may be cast: the battle is fighting and not being rebuilt.
    virtual bool IsMagicCastAllowed() const { return false; }
    // The caster of a side's magic: the player's leader, or the opponent's.
    virtual ZUBaseActor* GetLeader(bool isEnemy) const;
    // Shows or hides the silence mark on the PVP opponent's magic buttons.
    virtual void ShowEnemyMagicSilence(bool /*isOn*/) {}
    virtual TYPE_INGAME GetIngameMode() const { return TYPE_INGAME::STAGE; }
    // The level dungeon enemies are made at.
    virtual int GetDungeonLevel() const { return 1; }
    // The average minion reinforcement of the player's deck, or (isEnemySide)
    // of the PVP opponent's.
    virtual int GetSideAverageReinforce(bool /*isEnemySide*/) { return 0; }
    // An id for a minion made in battle that no owned minion uses.
    virtual uint32_t NewTransientMinionId() { return 0; }
    // A minion of that record for the side, beside its leader; or at pos.
    // Null when none could be made.
    virtual ZUBaseActor* SpawnMagicMinion(Defs::ZUALLY_TYPE ally, const ZUMinionData& mbi);
    virtual ZUBaseActor* SpawnMagicInstanceMinion(Defs::ZUALLY_TYPE ally, const ZUMinionData& mbi, Vector2 pos);
    // The caster's strongest detectable enemy minion on the whole map (no
    // tower, no dungeon boss; highest rank, the later one on ties), or null.
    virtual ZUBaseActor* DetectStrongestEnemyGlobal(ZUBaseActor* caller);
    // The caster's most advanced enemy minion along the path and the lowest
    // path-point index found; false when there is none.
    virtual bool GetLastPosEnemyMinion(ZUBaseActor* caller, Vector2& pos, int& pointEnemy);
    // Path point `index` counted from the first point, or from the last.
    virtual Vector2 GetPathPosZero(int index) const;
    virtual Vector2 GetPathPosLast(int index) const;
    virtual bool IsDungeonBossActor(const ZUBaseActor* /*actor*/) const { return false; }
    // A minion's instant move (no path walk in between), and its death for
    // good (no rising again). Anything that is not a minion is left alone.
    virtual void MoveMinionInstantly(ZUBaseActor* /*minion*/, Vector2 /*pos*/) {}
    virtual void KillMinionForGood(ZUBaseActor* /*minion*/) {}
    // Takes a minion out of the alive lists (it neither fights nor is
    // found) and puts it back at the end.
    virtual void TakeOutOfAliveLists(ZUBaseActor* /*minion*/) {}
    virtual void PutBackInAliveLists(ZUBaseActor* /*minion*/) {}
    // Start_Timer with an argument for the call.
    virtual void Start_TimerWith(engine::GameObject* target, const std::string& func, float dur,
                                 const engine::Value& obj);
};
