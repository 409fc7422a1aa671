#pragma once
// ZUMinion: the fighting unit of a battle (deck minions, stage, dungeon and
// PVP enemies, the dungeon boss, barrack guards, summons). One pooled object
// per life: made from "minions/minion_{n}", set up once (InitMinionInfo),
// then for every spawn SetHead -> ResetServantInfo -> TransiteSpawn, and back
// to its pool after its death.
//
// Two state machines drive it from its own per-frame step: the life machine
// (STATE: birth, idle, run, attack, skill, stun, death, undead rising) and,
// inside ATTACK, the attack machine (STATE_ATTACK: dash, relax, strike). The
// hits land on the skeleton's animation events: "atk" in "attack" (melee or
// ranged), "sk1" in "skill_1" and "sk2" in "skill_2"; the end of those three
// releases the machines.
//
// Per-frame step, while alive: position bookkeeping; the effects advance;
// frozen: the life machine holds and the skeleton stops in mid-pose, else the
// life machine advances; a pending forced move; the heal and damage tick
// (more than 0.2 s since the last); death at 0 hit points; stun.
//
// Every spawn starts clean: the relic flag of a summon, a guard's reach, a
// due skill, its target and a forced move of the last life do not carry over.
//
// Weapons (ranged shots, skills, the bomber's bomb) come from the minion's
// own pools by weapon index and leave through LaunchWeapon; finished ones
// come back through TrashRangeWeapon. Status effects go to its applier
// (a ZUEffectApplier unless a test sets another).
//
// The host is set before the set-up (SetMinionHost); weapons and passive
// shields need it to be a weapon host too (the battle controller is both).
#include <memory>
#include <string>

#include "battle/IGuardTower.h"
#include "battle/IMinion.h"
#include "battle/IMinionEffects.h"
#include "battle/IMinionHost.h"
#include "battle/ZUBaseActor.h"
#include "battle/ZUMovePath.h"
#include "battle/ZUMoveTo.h"
#include "battle/ZUMoveTrack.h"
#include "battle/ZUPoolsScript.h"
#include "battle/ZUTrigger.h"
#include "data/Defs.h"
#include "data/ZUDB_generated.h"
#include "data/Vector2.h"
#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "engine/Task.h"
#include "engine/anim/SkeletonAnimation.h"
#include "state/ZUMinionData.h"
#include "weapons/IEffectable.h"
#include "weapons/IWeapon.h"
#include "weapons/IWeaponHost.h"
#include "weapons/ZUWeapon.h"

class PathController;

class ZUMinion : public ZUBaseActor, public IMinion, public IWeapon, public IEffectable {
public:
    enum class STATE : int {
        NONE = 0, BIRTH = 1, BIRTH_TRACK = 2, IDLE = 3, RUN = 4, ATTACK = 5, SKILL = 6, FREEZE = 7, STUN = 8,
        DIE = 9, DIE_REBIRTH = 10, MAX = 11
    };
    enum class STATE_ATTACK : int { NONE = 0, DASH = 1, RELAX = 2, ATTACK = 3, MAX = 4 };

    static constexpr float TIME_SCALE_ANIMATION = 1.3f;
    static constexpr float REACH_GUARD = 370.0f;
    static constexpr float RADIUS_PROVOKE = 350.0f;
    static constexpr float MIN_RELAX_MINION = 0.7f;
    static constexpr float DELAY_BIRTH = 0.1f;
    static constexpr float DELAY_REBIRTHING = 3.0f;
    static constexpr float DELAY_REBIRTH = 0.1f;
    static constexpr float DASH_SHRINK = 8.0f;
    // Bombers' bomb: weapon 29 for minion 28, 28 for the others.
    static constexpr int INDEX_BOMB_OF_28 = 29;
    static constexpr int INDEX_BOMB = 28;

    ~ZUMinion() override = default;

    // ---- Set-up and spawn --------------------------------------------------------
    ZUBaseActor& Actor() override { return *this; }
    // Once per object, from the data's row of the index. An actor host set
    // before (SetHost) that is also a minion host becomes the minion's host.
    void InitMinionInfo(int indexMinion) override;
    // The same from a given row (tests, tools).
    void InitMinionInfo(int indexMinion, const ZU_DB::MinionParam& info);
    // The battle this minion fights in; set before ResetServantInfo.
    void SetMinionHost(IMinionHost* host);
    IMinionHost* GetMinionHost() const { return m_minionHost.get(); }
    // The status effects this minion carries (its applier); none by default.
    void SetEffectApplier(std::unique_ptr<IMinionEffects> applier) { m_effectApplier = std::move(applier); }
    IMinionEffects* GetEffectApplier() const { return m_effectApplier.get(); }

    // Mirrored (facing left) when isLeft.
    void SetHead(bool isLeft) override;
    bool IsLeft() const;
    void ResetServantInfo(Defs::ZUALLY_TYPE ally, IGuardTower* tower, const ZUMinionData& mbi, Vector2 posSpawn,
                          bool isBoss);
    // The same without a tower: not a guard.
    void ResetServantInfo(Defs::ZUALLY_TYPE ally, const ZUMinionData& mbi, Vector2 posSpawn, bool isBoss) override
    {
        ResetServantInfo(ally, nullptr, mbi, posSpawn, isBoss);
    }
    // IDLE for a minion that cannot move, else BIRTH.
    void TransiteSpawn() override;
    void SetOffsetPath(Vector2 offset) { m_initOffsetPath = offset; }
    void SetInitOffsetPath(Vector2 offset) override { SetOffsetPath(offset); }
    // The coming spawn is computed without the player's relic effects. The
    // flag lasts one life.
    void SetNoEffectRelic(bool isNoEffectRelic = true) override { _isNoEffectRelic = isNoEffectRelic; }
    bool IsNoEffectRelic() const { return _isNoEffectRelic; }
    void SetIngmaeMenuElement(bool isEnemyPvp, int numPvpEnemy) override;

    // ---- Guards ----------------------------------------------------------------
    bool IsGuard() const override { return m_isGuard; }
    IGuardTower* GetTowerGuard() const { return m_tower.get(); }
    bool IsDungeonBoss() const override { return m_isDungeonBoss; }
    void SetGuardPos(float xx, float yy) { m_logicPos_local = {xx, yy}; }
    Vector2 GetGuardPos() const;
    void MoveToGuard(Vector2 pos, float speed);
    void NotifyTo(Defs::KIND_NOTIFY noti);

    // ---- Movement ---------------------------------------------------------------
    int GetLastPointIndex() const override;
    // Maximum minus current hit points, never below 0.
    double GetSubHP() const override;
    void MoveInstantly(Vector2 pos);
    void ForcePos(Vector2 forcePos) override;
    void ResetSpeed();

    // ---- Death ----------------------------------------------------------------
    void MakeDie(bool notAllowRebirth);
    void DeleteMinion();

    // ---- Engagement -------------------------------------------------------------
    // Centre of the attack circle in front of the minion.
    Vector2 GetPosAttack() const;
    float GetRadiusAttack() const { return m_radiusAttack; }
    bool IsOverlap_attackCircle_enemyCircle(ZUBaseActor* target) override;
    // Within striking reach, facing ignored (both attack circles count);
    // isForDash shrinks the circles by 8 for the approach.
    bool IsOnMyArea(const ZUBaseActor* target, bool isForDash) const;
    bool IsStillAttackable(ZUBaseActor* enemy) const;
    // The body-contact point on this side of the target, with a y jitter.
    Vector2 GetPosFront(const ZUBaseActor* target) const;
    void HeadToTarget(const ZUBaseActor* aActor);
    ZUBaseActor* DetectEnemy() override;
    float GetRelaxDuration() const override;
    void Delay_Relax() { m_isRelaxForAttack = false; }

    // ---- Strikes and skills -------------------------------------------------------
    void PlayPunch();
    void HandleEvent(const std::string& eventName);
    void HandleEnd(const std::string& animationName);
    void Run_Attack();
    void Run_Range();
    void Trigger_Skill();
    bool PlaySkill();
    void Run_Skill();
    void Run_Skill2();
    void Run_BombManSkill();
    void MakeNecromensorUnit();

    // ---- Damage ----------------------------------------------------------------
    void ApplyDamage(ZUBaseActor* attacker, int atkF, int atkJ, bool isMagic) override;
    using ZUBaseActor::ApplyDamage;
    void ApplyTarget(ZUBaseActor* attacker) override;
    void SetBerserkMode();
    bool IsBerserkMode() const { return m_isBerserkMode; }
    void ApplyHeal(const ZUDouble& healNum);
    void ApplyDamagePoison(const ZUDouble& damageNum);
    void ApplyHP();
    void UpdateHeal(const ZUDouble& hps);
    void UpdateDamage(const ZUDouble& dps);

    // ---- Weapons ------------------------------------------------------------------
    void TrashRangeWeapon(ZUWeapon* range) override;
    void ChargeRangePool(int num);
    void ChargeSkillPool();
    void ChargeSkill2ndPool();
    // Pooled (inactive) weapons of an index.
    int GetPoolCount(int weaponIndex) const { return m_skillPool.GetCount(weaponIndex); }

    // ---- Status effects -----------------------------------------------------------
    // Whether an effect of that kind may start now: not while dead or rising,
    // no freeze or stun on a minion immune to it.
    bool AcceptsEffect(Defs::TYPE_EFFECT type) const;
    bool ApplyEffect(ZUEffect* effect) override;
    void DisApplyEffect(ZUEffect* effect) override;
    ZUEffect* GetEffectFromId(int idAbility) override;
    Vector2 GetPos() const override { return ZUBase::GetPos(); }
    Vector2 GetLocalPos_Core() const override { return ZUBase::GetLocalPos_Core(); }
    bool IsAlive() const override { return ZUBase::IsAlive(); }
    Vector2 GetLocalPos_PhysicShield() const override;
    Vector2 GetLocalPos_HpBar() const override { return {m_posHpBar.x, m_posHpBar.y}; }
    int GetEffectSize() const override { return m_isDungeonBoss ? 1 : 0; }

    // ---- Timer methods (called by name) -------------------------------------------
    void delay_birth() { m_isBirthDone = true; }
    void Ani_idle();
    void Do_Rebirthing();
    void Do_Rebirth();

    // ---- Reading ----------------------------------------------------------------
    STATE GetLifeState() const;
    STATE_ATTACK GetAttackState() const;
    engine::SkeletonAnimation* GetSkeleton() const { return m_player.get(); }
    Defs::SPECIES GetSpecies() const { return m_species; }
    int GetRank() const override { return m_rank; }
    bool IsProvoke() const override { return m_isProvoke; }
    bool IsLikeTower() const { return m_isLikeTower; }
    bool IsRanger() const { return m_isRanger; }
    bool IsNotMove() const { return m_isNotMove; }
    bool IsHideUnit() const { return m_isHideUnit; }
    bool IsBombman() const { return m_isBombman; }
    bool IsRebirthing() const { return m_isRebirthing; }
    bool IsNecromenserUnit() const { return _isNecromenserUnit; }
    bool IsSkillDue() const { return m_isSkill; }
    bool IsAtkAnimating() const { return m_isAtkAnimating; }
    bool IsRelaxForAttack() const { return m_isRelaxForAttack; }
    ZUBaseActor* GetTargetSkill() const { return m_targetSkill.Get(); }
    int GetCountPlaySkill() const { return m_countPlaySkill; }
    bool IsForcePosPending() const { return m_isForcePos; }
    const ZUDouble& GetHpBerserk() const { return m_hpBerserk; }
    // The most skills one life may play; 0 for no cap.
    static int GetSkillCap(int indexMinion);

    const engine::MethodTable* method_table() const override;

protected:
    void update() override;
    // Fires the weapon of that index (the bomber's own bomb for its bomb
    // index) from the minion's pools at the target; an empty pool is refilled
    // first (two for a ranged shot, one for a skill). Tests override it.
    virtual void LaunchWeapon(int weaponIndex, ZUBaseActor* target, int atkF, int atkJ, float duration,
                             Vector2 posStart);

private:
    // Life states.
    void AddLifeStates();
    void EnterStateBirth();
    void UpdateStateBirth();
    void EnterStateBirthTrack();
    void UpdateStateBirthTrack();
    void StartState_idle();
    void UpdateState_idle();
    void EndState_idle();
    void StartState_run();
    void UpdateState_run();
    void StartState_attack();
    void UpdateState_attack();
    void EndState_attack();
    void StartState_Skill();
    void UpdateState_Skill();
    void StartState_Freeze();
    void UpdateState_Freeze();
    void StartState_Stun();
    void UpdateState_Stun();
    void StartState_Die();
    void StartState_DieRebirth();
    void EnterDie();

    // Attack states.
    void AddAttackStates();
    void StartAttackState_none();
    void StartAttackState_dash();
    void UpdateAttackState_dash();
    void UpdateAttackState_dash_guard();
    void StartAttackState_relax();
    void UpdateAttackState_relax();
    void StartAttackState_attack();
    void UpdateAttackState_attack();
    // Where a minion goes when its target is no longer attackable.
    void LeaveAttackForLostTarget();
    bool SkipsPriorityTargets() const;

    void ToLife(STATE state);
    void ToAttack(STATE_ATTACK state);
    void PlayAnimation(const std::string& name, bool loop);
    void SetSkeletonColor(float r, float g, float b, float a);
    void SetSkeletonAlpha(float a);
    // One step along a mover: the facing follows a sideways move, the minion
    // stands at newPos; true once the mover has arrived.
    template <class Mover>
    bool StepAlong(Mover& mover, Vector2& newPos)
    {
        bool isLeft = false;
        bool isMove_LR = false;
        const bool reached = mover.Calc_NextPos(newPos, isLeft, isMove_LR);
        if (isMove_LR)
            SetHead(isLeft);
        SetGroundPos(newPos);
        return reached;
    }
    // Leaves the battle by death: the guard's tower or the deck is told, then
    // the return to the pool after `delay`.
    void LeaveByDeath(float delay);
    Vector2 MirroredOffset(Vector2 local) const;
    ZUDouble SkillAttack(int perMille) const;
    void RunSkillWeapon(int weaponIndex, int perMille, float val2);
    void StartTimer(const std::string& func, float dur, bool isRepeat = false);
    void StopTimer(const std::string& func);
    void PlaySound(const std::string& clip);
    void BroadcastPvp(int32_t key, int value) const;
    engine::Task DelayPlayAnimationIdle();
    void ConnectSkeleton();
    IWeaponHost* WeaponHost() const;
    void PrepareWeapons();
    void RunPassiveShield(Defs::TYPE_EFFECT type);

    engine::Ref<engine::SkeletonAnimation> m_player;
    engine::Ref<IMinionHost> m_minionHost;
    Vector2 m_posShield;
    Defs::SPECIES m_species = Defs::SPECIES::HUMAN;
    int m_reinforce = 0;
    bool m_isMultiAttack = false;
    float m_radiusAttack = 20.0f;
    Vector2 m_pointAttack{32.0f, 0.0f};
    bool m_isGuard = false;
    bool m_isRebirthing = false;
    bool m_isDungeonBoss = false;
    engine::Ref<IGuardTower> m_tower;
    ZUMoveTrack m_moveTrack;
    ZUMovePath m_movePath;
    ZUMoveTo m_moveC;
    Vector2 m_initOffsetPath;
    engine::Ref<ZUTrigger> m_notiTrigger;
    Vector2 m_logicPos_local;
    bool m_isAtkAnimating = false;
    bool m_isRelaxForAttack = false;
    bool m_isBirthDone = false;
    bool m_isBirthStart = false;
    bool m_hasSkill = false;
    bool m_isSkill = false;
    bool m_isSkillAnimating = false;
    int m_rank = 0;
    bool m_isLikeTower = false;
    bool m_isRanger = false;
    int m_rangeIndex = 0;
    int m_skillIndex = 0;
    Defs::TYPE_TARGET_SKILL m_skillTargetType = Defs::TYPE_TARGET_SKILL::NONE;
    ZUActorRef m_targetSkill;
    int m_skillValue = 0;
    float m_skillVal2 = 0.0f;
    int m_skill2ndIndex = 0;
    int m_skill2ndInterval = 0;
    int m_skill2ndValue = 0;
    float m_skill2ndVal2 = 0.0f;
    bool m_hasSkill2 = false;
    bool m_hasBasicAttack = false;
    bool m_isImmunFreeze = false;
    bool m_isImmunStun = false;
    bool m_isImmunForceMove = false;
    bool m_isPassivePhysicShield = false;
    bool m_isPassiveMagicShield = false;
    bool m_isProvoke = false;
    bool m_isHideUnit = false;
    bool m_isBombman = false;
    Vector2 m_posSkill0;
    std::string m_sound_skill = "minion_skill";
    std::string m_sound_punch = "minion_punch";
    std::string m_sound_range = "minion_range";
    std::string m_sound_die = "minion_die";
    float m_delaySkillRelax = 0.0f;
    std::unique_ptr<IMinionEffects> m_effectApplier;
    ZUPoolsScript<ZUWeapon> m_skillPool;
    engine::Ref<ZUWeapon> _bombSkill;
    float elapsedForTick = 0.0f;
    bool m_isBerserkMode = false;
    ZUDouble m_hpBerserk;
    bool _isNecromenserUnit = false;
    bool _isNoEffectRelic = false;
    int m_bombIndex = 0;
    bool _isEnemyPVP = false;
    int _numPvpEnemy = -1;
    int m_countPlaySkill = 0;
    bool m_isForcePos = false;
    Vector2 m_forcePos;
    // The reach the data gives; a spawn as a non-guard restores it.
    float m_reachDetectData = 0.0f;
    bool m_isInited = false;
};
