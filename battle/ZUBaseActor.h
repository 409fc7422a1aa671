#pragma once
// ZUBaseActor: the base of everything that fights (minions, portals, towers,
// guards, barricades, traps). It holds hit points, attacks and defences as
// big numbers, the detection reach, the current target and the last
// attacker, an HP bar, and the virtual operations through which weapons and
// the battle controller damage, retarget, move and query an actor.
//
// Life of a pooled actor (the derived class drives it):
//   InitActorInfo()        once per object: statistics 0, the HP bar made
//   set side, host, m_hp, m_currentHp, attacks, defences
//   ResetInfo(id)          each spawn: a new life, alive, the bar set up
//   ... ApplyDamage ...    hit points never below 0; death is not decided here
//   RealDie(trash)         from the derived class's own death: timers
//                          stopped, not alive, reward, back to the pool
//
// References to other actors (target, candidate, detected enemy, last
// attacker) hold one life of them (ZUActorRef): an actor that died and was
// reused from a pool, perhaps for the other side, reads as none.
//
// Damage (the default ApplyDamage): nothing while not alive; otherwise the
// defence of the hit's kind is subtracted (never below 0), then the hit
// points (never below 0); the attacker is recorded, Display_UnderAttack runs,
// the bar is refreshed and ApplyTarget runs. Damage not above the defence
// still records the attacker and may retarget.
//
// Retarget (the default ApplyTarget): ignored for a missing attacker, a tower
// or an attacker that is not an enemy. Otherwise the attacker becomes the
// target when there is none, or when the target is neither the attacker nor
// busy fighting this actor.
#include <cstdint>
#include <limits>
#include <string>

#include "battle/DisplayBar.h"
#include "battle/IActorHost.h"
#include "battle/ZULifeRef.h"
#include "battle/ZURect.h"
#include "battle/ZUBase.h"
#include "battle/ZUStateMachine.h"
#include "data/Defs.h"
#include "data/ZUDouble.h"
#include "engine/Handle.h"
#include "engine/Math.h"

struct SpecMinion;

class ZUBaseActor : public ZUBase {
public:
    static constexpr float DEFAULT_BOX_HEIGHT = 20.0f;
    static constexpr float MIN_RELAX_DURATION = 0.2f;

    ~ZUBaseActor() override = default;

    // ---- Virtual operations, with their defaults --------------------------
    // No name (empty).
    virtual std::string GetName() const { return {}; }
    // The current attack as front x 1000^exponent.
    virtual void Get_CurrentAtkFJ(int& atkFront, int& atkJisu) const;
    // max(0.2, m_durationRelax) seconds.
    virtual float GetRelaxDuration() const;
    // The largest float: never close to a destination.
    virtual float GetDistance_ToDestination() const { return std::numeric_limits<float>::max(); }
    virtual bool IsOverlap_attackCircle_enemyCircle(ZUBaseActor* /*target*/) { return false; }
    virtual void SendNoti_Detected(ZUBaseActor* /*holder*/) {}
    // Keeps the enemy found by the host's DetectEnemyMinion while it stays
    // alive, visible, within reach and an enemy; no new search in the call
    // that drops it.
    virtual ZUBaseActor* DetectEnemy();
    // Hooks on every hit and heal.
    virtual void Display_UnderAttack() {}
    virtual void Display_UnderHeal() {}
    virtual void ApplyDamage(ZUBaseActor* attacker, int atkF, int atkJ, bool isMagic);
    virtual void ApplyTarget(ZUBaseActor* attacker);
    virtual void ForcePos(Vector2 /*forcePos*/) {}

    // ---- Set-up and life ----------------------------------------------------
    void InitActorInfo();
    // Side and host must be set and m_hp filled before.
    void ResetInfo(uint32_t id);
    void ResetInfo() { ResetInfo(0); }
    // Damage without an attacker.
    void ApplyDamage(int atkF, int atkJ, bool isMagic) { ApplyDamage(nullptr, atkF, atkJ, isMagic); }
    // Finishes this life's death, once per life.
    void RealDie(float trashDuration);

    void SetHost(IActorHost* host);
    IActorHost* GetHost() const { return m_gc.get(); }
    // IsEnemy through the host, or by sides when there is none.
    bool IsEnemy(const ZUBase* other) const;

    // ---- Accessors ------------------------------------------------------------
    void Set_Active(bool active) { m_is_Active = active; }
    bool is_Active() const { return m_is_Active; }
    bool IsTower() const { return m_isTower; }
    bool IsMagicAtk() const { return m_isMagicAtk; }
    ZUBaseActor* GetTarget() const { return m_target.Get(); }
    void SetTarget(ZUBaseActor* actor) { m_target = actor; }
    // A target is set and it is still in the life it was set in.
    bool HasTarget() const { return m_target.Get() != nullptr; }
    ZUBaseActor* GetHuboTarget() const { return m_hubo_target.Get(); }
    void SetHuboTarget(ZUBaseActor* actor) { m_hubo_target = actor; }
    ZUBaseActor* Get_UnderAttacker() const { return m_under_attacker.Get(); }
    void Reset_UnderAttacker() { m_under_attacker.Reset(); }

    ZUDouble Get_CurrentAtk() const { return m_isMagicAtk ? m_atkMagic : m_atkPhysic; }
    ZUDouble Get_CurrentHp() const { return m_currentHp; }
    const ZUDouble& Get_Hp() const { return m_hp; }
    const ZUDouble& Get_DefPhysic() const { return m_defPhysic; }
    const ZUDouble& Get_DefMagic() const { return m_defMagic; }
    // 0 when the actor never moves, else its speed class's units per second.
    float Get_CurrentSpeed() const;
    float GetReach_Detect() const { return m_reach_detect; }
    float GetBoxHeight() const { return m_boxHeight; }
    int GetFirstUnitIndex() const { return m_firstUnitIndex; }
    DisplayBar* GetDisplayBar() const;
    ZUStateMachine* GetStateMachine() const { return m_sm.get(); }

    // ---- Geometry (squared distances, strict tests) ---------------------------
    // Corner at the position; 2 x m_radiusSelf wide, m_boxHeight high.
    ZURect Get_box() const;
    // Boxes overlap strictly: boxes sharing an edge do not.
    bool IsOverlap(const ZUBaseActor* target) const;
    bool IsOn_reachDetect(const ZUBase* enemy) const;
    float GetReach_DetectDouble() const { return m_reach_detect * m_reach_detect; }
    // There is a target, enemy is on the opposite side, and the target is
    // alive, not cloaked and within detection reach.
    bool IsStillDetectable(const ZUBase* enemy) const;
    // The stored detected enemy while still valid (as DetectEnemy checks it),
    // else it is cleared; never searches.
    ZUBaseActor* GetDetectedEnemy();

    // ---- A repeating countdown -------------------------------------------------
    void TickForDelay(float delay);
    // True once when the countdown runs out; it then restarts the full
    // period (no carry-over).
    bool TickForUpdate(float deltaTime);

protected:
    // Still valid as a detected enemy: alive, not cloaked, within reach, enemy.
    bool IsStillValidDetected(const ZUBaseActor* enemy) const;
    ZUBattleLog* BattleLog() const;
    // Full hit points, one attack for both kinds and both defences from a
    // level's statistics (towers and portals take them as they stand).
    void SetLevelStats(const SpecMinion& stats);

    engine::Ref<IActorHost> m_gc;
    engine::Ref<ZUStateMachine> m_sm;
    engine::Ref<ZUStateMachine> m_smAttack;
    bool m_is_Active = false;
    Defs::SIZE_HP_BAR m_sizeHpBar = Defs::SIZE_HP_BAR::NORMAL;
    ZUDouble m_hp;
    ZUDouble m_currentHp;
    int m_firstUnitIndex = 0;
    ZUDouble m_atkPhysic;
    ZUDouble m_atkMagic;
    ZUDouble m_defPhysic;
    ZUDouble m_defMagic;
    int m_atkF = 0;
    int m_atkJ = 0;
    bool m_isNotMove = false;
    Defs::SPEED_INDEX m_indexSpeed = Defs::SPEED_INDEX::NORMAL;
    bool m_isMagicAtk = false;
    float m_reach_detect = 0.0f;
    float m_durationRelax = 0.0f;
    float m_boxHeight = DEFAULT_BOX_HEIGHT;
    int m_currentIndexSpeed = Defs::NORMAL_SPEED_INDEX;
    float m_distance_toDestination = 0.0f;
    ZUActorRef m_targetDetected;
    ZUActorRef m_hubo_target;
    ZUActorRef m_target;
    ZUActorRef m_under_attacker;
    engine::Vec3 m_posHpBar{};
    Vector2 m_posRangeSpawn;
    engine::Ref<DisplayBar> m_displayBar;
    bool m_isTower = false;
    float m_delayForTick = 0.0f;
    float m_elapsedForTick = 0.0f;

private:
    bool m_isDeathDone = false;
};
