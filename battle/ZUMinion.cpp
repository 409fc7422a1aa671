/*
 * Runs a minion through its lives: it loads the unit's data, resets a pooled object for a spawn,
 * steps it each frame and sees it out at death. InitMinionInfo has to come first, then
 * ResetServantInfo, then TransiteSpawn, which moves the life state machine out of NONE. From then
 * on update advances that machine, applies forced moves and effects over time, and hands empty hit
 * points to MakeDie. Death either turns into a rebirth or is reported to the guard's tower or the
 * host. Timers come back in through the method table, skeleton events through the handlers of
 * ConnectSkeleton.
 */
#include "battle/ZUMinion.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "battle/PathController.h"
#include "battle/ZUBattleLog.h"
#include "battle/ZUStateMachine.h"
#include "data/Formula.h"
#include "data/ZUDataManager.h"
#include "engine/App.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Objects.h"
#include "engine/ResourceRegistry.h"
#include "engine/anim/SkeletonAnimation.h"
#include "shell/VALUE_CHANGE_CATEGORY.h"
#include "shell/ZUValueChangeDetector.h"
#include "weapons/ZUEffectApplier.h"

namespace {

template <size_t N>
bool Contains(const std::array<int32_t, N>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

// ---- Set-up ----------------------------------------------------------------------

void ZUMinion::SetMinionHost(IMinionHost* host)
{
    m_minionHost = host;
    SetHost(host);
}

void ZUMinion::InitMinionInfo(int indexMinion)
{
    if (!m_minionHost)
        if (auto* host = dynamic_cast<IMinionHost*>(GetHost()))
            m_minionHost = host;
    InitMinionInfo(indexMinion, ZUDataManager::Instance().GetMinionInfo(indexMinion));
}

void ZUMinion::InitMinionInfo(int indexMinion, const ZU_DB::MinionParam& info)
{
    engine::GameObject& go = game_object();
    // Initialisation may be repeated on one object: the trigger, state machines, effect applier
    // and provoke effect are made only when absent, while the data fields are overwritten.
    if (!m_notiTrigger)
        m_notiTrigger = &go.add_component<ZUTrigger>();
    if (!m_sm) {
        m_sm = &engine::create_object("sm", &go).add_component<ZUStateMachine>();
        m_smAttack = &engine::create_object("smAttack", &go).add_component<ZUStateMachine>();
        AddLifeStates();
        AddAttackStates();
    }
    InitActorInfo();

    m_player = go.get<engine::SkeletonAnimation>();
    if (!m_player)
        m_player = go.get_in_children<engine::SkeletonAnimation>(true);
    engine::SkeletonAnimation* player = m_player.get();
    if (!player)
        spdlog::error("{}: a minion needs a skeleton", go.name());
    // A missing skeleton or bone gives (0, 0), the object's own origin; of the bones only "hp" is
    // checked and reported below.
    auto bone = [player](const char* name) {
        std::optional<engine::Vec2> b = player ? player->find_bone(name) : std::nullopt;
        return b ? Vector2{b->x, b->y} : Vector2{};
    };
    if (player && !player->find_bone("hp"))
        spdlog::error("{}: the skeleton has no bone \"hp\" for the HP bar", go.name());
    Vector2 hp = bone("hp");
    m_posHpBar = {hp.x, hp.y, -1.0f};
    m_posRangeSpawn = bone("rp");
    m_posCore = bone("core");
    m_posShield = bone("shield");
    m_posSkill0 = bone("sp1");

    m_index = indexMinion;
    if (!m_effectApplier) {
        auto applier = std::make_unique<ZUEffectApplier>();
        applier->Init();
        m_effectApplier = std::move(applier);
    }
    m_rank = info.Rank();
    m_species = static_cast<Defs::SPECIES>(info.Species());
    m_indexSpeed = static_cast<Defs::SPEED_INDEX>(info.IndexSpeed());
    m_currentIndexSpeed = info.IndexSpeed();
    m_reach_detect = info.ReachDetect();
    // A second copy of the reach is kept because a guard's life overwrites m_reach_detect with
    // REACH_GUARD, and the next ordinary spawn restores it from here.
    m_reachDetectData = info.ReachDetect();
    m_durationRelax = info.DelayAtk();
    m_hasBasicAttack = info.HasAtk() != 0;
    m_skillIndex = info.SkillIndex();
    m_hasSkill = m_skillIndex != 0;
    m_skillTargetType = static_cast<Defs::TYPE_TARGET_SKILL>(info.SkillTargetType());
    m_delaySkillRelax = info.SkillDelay();
    m_skillValue = info.SkillValue();
    m_skillVal2 = info.SkillValue2();
    m_skill2ndIndex = info.Skill2Index();
    m_hasSkill2 = m_skill2ndIndex != 0;
    m_skill2ndInterval = info.Skill2Interval();
    m_skill2ndValue = info.Skill2Value();
    m_skill2ndVal2 = info.Skill2Value2();
    m_isRanger = info.IsRanger() != 0;
    m_rangeIndex = info.RangeIndex();
    m_isMagicAtk = info.IsMagicAtk() != 0;
    m_isMultiAttack = info.IsMultiAtk() != 0;
    m_isLikeTower = info.IsLikeTower() != 0;
    m_isProvoke = info.IsProvoke() != 0;
    m_isNotMove = info.IsNotMove() != 0;
    m_isImmunFreeze = info.IsImmunFreeze() != 0;
    m_isImmunStun = info.IsImmunStun() != 0;
    m_isImmunForceMove = info.IsImmunForceMove() != 0;
    m_isPassivePhysicShield = info.IsPassivePhysicShield() != 0;
    m_isPassiveMagicShield = info.IsPassiveMagicShield() != 0;

    m_isHideUnit = Contains(Defs::INDEX_UNIT_NINJA, indexMinion);
    m_isBombman = Contains(Defs::INDEX_UNIT_BOMBMAN, indexMinion);
    m_bombIndex = m_isBombman ? (indexMinion == 28 ? INDEX_BOMB_OF_28 : INDEX_BOMB) : 0;
    PrepareWeapons();
    _isNoEffectRelic = false;

    // The bar moves left by the halfX that InitBarInfo hands back: a bone at x 5 and a halfX of 30
    // put it at x -25.
    if (DisplayBar* bar = GetDisplayBar()) {
        float halfX = 0.0f;
        bar->InitBarInfo(0.0f, m_sizeHpBar, halfX);
        bar->game_object().set_local_position({m_posHpBar.x - halfX, m_posHpBar.y, m_posHpBar.z});
    }
    if (m_isProvoke && !go.find_child("provokeEffect")) {
        if (engine::GameObject* fx = engine::app().resources().instantiate("ability/provokeEffect", &go)) {
            fx->set_name("provokeEffect");
            fx->set_local_position({0.0f, m_posHpBar.y + 30.0f, -1.0f});
        }
    }
    m_hpBerserk.Clear();
    // Has to precede m_isInited = true: ConnectSkeleton returns at once on an initialised minion,
    // which keeps a repeated initialisation from adding the handlers twice.
    ConnectSkeleton();
    m_isInited = true;
}

void ZUMinion::ConnectSkeleton()
{
    engine::SkeletonAnimation* player = m_player.get();
    if (!player || m_isInited)
        return;
    // The handlers hold a Ref instead of this, so an event that arrives after the minion is
    // destroyed finds null and does nothing.
    engine::Ref<ZUMinion> self(this);
    player->on_event.add(
        [self](const engine::TrackEntry&, const std::string& name) {
            if (ZUMinion* m = self.get())
                m->HandleEvent(name);
        },
        engine::Ref<engine::Object>(this));
    player->on_end.add(
        [self](const engine::TrackEntry& entry) {
            if (ZUMinion* m = self.get())
                m->HandleEnd(entry.name);
        },
        engine::Ref<engine::Object>(this));
}

// ---- Spawn -----------------------------------------------------------------------

void ZUMinion::SetHead(bool isLeft)
{
    if (engine::SkeletonAnimation* player = m_player.get())
        player->set_flip_x(isLeft);
}

bool ZUMinion::IsLeft() const
{
    engine::SkeletonAnimation* player = m_player.get();
    return player && player->flip_x();
}

// Starts a new life on an initialised object: side, place, guard duty, targets, statistics and
// effects are set again, and the life state waits in NONE until TransiteSpawn. A null tower means
// an ordinary minion.
void ZUMinion::ResetServantInfo(Defs::ZUALLY_TYPE ally, IGuardTower* tower, const ZUMinionData& mbi,
                                Vector2 posSpawn, bool isBoss)
{
    IMinionHost* host = m_minionHost.get();
    SetAllyIndex(ally);
    m_reinforce = mbi._reinforce;
    SetGroundPos(posSpawn);
    m_isBirthDone = false;
    m_isBirthStart = false;

    m_isCloaking = m_isHideUnit;
    SetSkeletonColor(1.0f, 1.0f, 1.0f, m_isHideUnit ? 0.5f : 1.0f);
    if (engine::SkeletonAnimation* player = m_player.get())
        player->set_time_scale(TIME_SCALE_ANIMATION);

    m_tower = tower;
    m_isGuard = tower != nullptr;
    // A pooled object may have guarded before: an ordinary spawn takes the
    // data's reach again.
    m_reach_detect = m_isGuard ? REACH_GUARD : m_reachDetectData;

    PathController* pc = host ? host->GetPathController() : nullptr;
    m_movePath.InitInfo(pc, Get_CurrentSpeed(), true, m_initOffsetPath);

    ToLife(STATE::NONE);
    m_targetDetected.Reset();
    m_hubo_target.Reset();
    m_target.Reset();
    m_under_attacker.Reset();
    m_isAtkAnimating = false;
    m_isRelaxForAttack = false;
    m_isSkillAnimating = false;

    const TYPE_INGAME mode = host ? host->GetTypeIngame() : TYPE_INGAME::STAGE;
    // The level counts in STAGE mode alone, and a missing host is treated as STAGE.
    const int level = mode == TYPE_INGAME::STAGE ? mbi._level : 0;
    SpecMinion spec;
    // Bosses take plain statistics whatever their side. Alliance minions gain relic effects unless
    // _isNoEffectRelic is set, which must happen before this call; enemies gain them in PVP only,
    // through their own formula.
    if (isBoss) {
        spec = Formula::GetSpec(m_index, m_reinforce, level);
    } else if (ally == Defs::ZUALLY_TYPE::ALLIANCE) {
        spec = _isNoEffectRelic ? Formula::GetSpec(m_index, m_reinforce, level)
                                : Formula::GetSpecRelicEffected(m_index, m_reinforce, level,
                                                                host ? host->GetSpecEffects(ally, m_species, m_isRanger)
                                                                     : Formula::SpecEffects{});
    } else if (mode == TYPE_INGAME::PVP) {
        spec = Formula::GetSpecEnemyRelicEffected(m_index, m_reinforce, level,
                                                  host ? host->GetSpecEffects(ally, m_species, m_isRanger)
                                                       : Formula::SpecEffects{});
    } else {
        spec = Formula::GetSpec(m_index, m_reinforce, level);
    }
    m_isDungeonBoss = isBoss;

    m_hp = spec.hpNum;
    m_hpBerserk.Clear();
    if (m_species == Defs::SPECIES::ORC) {
        m_hpBerserk = spec.hpNum;
        m_hpBerserk.Multiple(400);
        m_hpBerserk.ShiftUnitDown(1);
    }
    m_currentHp = spec.hpNum;
    // Multiplied before spec is copied, so the physical and the magic attack both carry the
    // factor: 50 becomes 500.
    if (mode == TYPE_INGAME::STAGE && ally == Defs::ZUALLY_TYPE::ALLIANCE && host && host->IsPower10State())
        spec.atkNum.Multiple(10);
    m_atkPhysic = spec.atkNum;
    m_atkMagic = spec.atkNum;
    m_defPhysic = spec.defPhysicNum;
    m_defMagic = spec.defMagicNum;
    Get_CurrentAtkFJ(m_atkF, m_atkJ);

    ResetInfo(mbi._id);
    if (IMinionEffects* effects = m_effectApplier.get())
        effects->Reset();

    // A due skill, its target and a pending push belong to the last life.
    m_isSkill = false;
    m_targetSkill.Reset();
    m_isForcePos = false;
    if (m_hasSkill) {
        // The old timer is stopped first, or one left from the last life could fire as well. The
        // random delay of 1 to 3 spreads the first skills of minions spawned together.
        StopTimer("Trigger_Skill");
        StartTimer("Trigger_Skill", engine::rng().range_float(1.0f, 3.0f));
    }
    m_isBerserkMode = false;
    m_isRebirthing = false;
    _isNecromenserUnit = false;
    _isEnemyPVP = false;
    _numPvpEnemy = -1;
    m_countPlaySkill = 0;
    elapsedForTick = 0.0f;
    if (m_isPassivePhysicShield)
        RunPassiveShield(Defs::TYPE_EFFECT::SHIELD_PHYSIC);
    if (m_isPassiveMagicShield)
        RunPassiveShield(Defs::TYPE_EFFECT::SHIELD_MAGIC);
}

// To be called after ResetServantInfo, which leaves the state at NONE. An immobile minion skips
// BIRTH and idles from the start.
void ZUMinion::TransiteSpawn() { ToLife(m_isNotMove ? STATE::IDLE : STATE::BIRTH); }

// Must follow ResetServantInfo, which clears the flag and sets the number back to -1. The first
// broadcasts announce full hit points, 1000 per mille, and 1 for alive.
void ZUMinion::SetIngmaeMenuElement(bool isEnemyPvp, int numPvpEnemy)
{
    _isEnemyPVP = isEnemyPvp;
    _numPvpEnemy = numPvpEnemy;
    if (!_isEnemyPVP)
        return;
    BroadcastPvp(ValueChangeKeys::PvpEnemyHp(numPvpEnemy), 1000);
    BroadcastPvp(ValueChangeKeys::PvpEnemyAlive(numPvpEnemy), 1);
}

void ZUMinion::BroadcastPvp(int32_t key, int value) const
{
    if (ZUValueChangeDetector* detector = ZUValueChangeDetector::Instance())
        detector->Detect_Value_Int(key, value);
}

// ---- Guards ----------------------------------------------------------------------

Vector2 ZUMinion::GetGuardPos() const
{
    IGuardTower* tower = m_tower.get();
    return (tower ? tower->GetRoadPos() : Vector2{}) + m_logicPos_local;
}

void ZUMinion::MoveToGuard(Vector2 pos, float speed) { m_moveC.InitInfo(m_pos, pos, speed); }

void ZUMinion::NotifyTo(Defs::KIND_NOTIFY noti)
{
    if (ZUTrigger* trigger = m_notiTrigger.get())
        trigger->SetOn(noti, 1.0f);
}

// ---- Movement --------------------------------------------------------------------

int ZUMinion::GetLastPointIndex() const { return m_movePath.GetLastPointIndex(m_pos); }

double ZUMinion::GetSubHP() const
{
    ZUDouble sub = m_hp;
    sub.Sub(m_currentHp);
    return sub.GetDouble();
}

void ZUMinion::MoveInstantly(Vector2 pos)
{
    SetGroundPos(pos);
    m_moveC.Reset_CurrPos(pos);
    m_movePath.Reset_CurrPos(pos);
    IMinionHost* host = m_minionHost.get();
    PathController* pc = host ? host->GetPathController() : nullptr;
    if (!pc || pc->GetCountPoints() == 0)
        return;
    // The route is laid again from here to the opposing end: the last point for the alliance,
    // point 0 for the other side.
    Vector2 end = IsAlliance() ? pc->GetPos_AtLastPoint(0) : pc->GetPos_AtPoint(0);
    m_movePath.ResetInfo(pos, end, Get_CurrentSpeed());
}

void ZUMinion::ForcePos(Vector2 forcePos)
{
    if (m_isImmunForceMove)
        return;
    // Only noted here and carried out in update, after the state step; a second request before
    // then replaces the first.
    m_isForcePos = true;
    m_forcePos = forcePos;
}

void ZUMinion::ResetSpeed()
{
    m_movePath.ResetSpeed(Get_CurrentSpeed());
    m_moveC.ResetSpeed(Get_CurrentSpeed());
}

// ---- Per-frame step ------------------------------------------------------------

void ZUMinion::update()
{
    if (!m_isAlive)
        return;
    ZUBase::update();
    IMinionEffects* effects = m_effectApplier.get();
    if (effects)
        effects->DoUpdate();

    engine::SkeletonAnimation* player = m_player.get();
    // A freeze halts the animation and the life machine only; forced moves, effects over time and
    // death below still run. On thaw the scale is restored only from 0, leaving other scales
    // alone.
    if (effects && effects->GetFreezeCount() > 0) {
        if (player)
            player->set_time_scale(0.0f);
    } else {
        if (ZUStateMachine* sm = m_sm.get())
            sm->UpdateState();
        if (player && player->time_scale() == 0.0f)
            player->set_time_scale(TIME_SCALE_ANIMATION);
    }
    // The step may have ended this life (a bomber's blast).
    if (!m_isAlive)
        return;

    // Done after the state step, whose own movement could otherwise overwrite the forced position.
    if (m_isForcePos) {
        m_isForcePos = false;
        MoveInstantly(m_forcePos);
    }

    // Healing lands before damage and death is judged after both. At 95 of 100, healing 10 and
    // damage 20 give 100, then 80; the reverse order would give 85.
    if (elapsedForTick > Defs::TIME_FOR_DOT_DAMEGE_HEAL) {
        if (effects && effects->Is_Healing())
            UpdateHeal(effects->GetHPS());
        if (effects && effects->Is_DamagedEffect())
            UpdateDamage(effects->GetDPS());
        elapsedForTick = 0.0f;
    } else {
        elapsedForTick += engine::delta_time();
    }

    // Catches hit points emptied by whatever means since the last check. The time scale is
    // restored first, so a minion that was frozen can still play its death animation.
    if (!m_currentHp.IsBigger(ZUDouble())) {
        if (player)
            player->set_time_scale(TIME_SCALE_ANIMATION);
        MakeDie(false);
    }
    // Alive is tested again because MakeDie may just have ended this life, and a dead minion must
    // not leave DIE for STUN.
    if (m_isAlive && GetLifeState() != STATE::STUN && effects && effects->GetStunCount() > 0)
        ToLife(STATE::STUN);
}

// ---- Hit points over time ----------------------------------------------------------

void ZUMinion::ApplyHeal(const ZUDouble& healNum)
{
    if (!m_isAlive)
        return;
    m_currentHp.Add(healNum);
    // The excess over the maximum is lost, yet the log records the full amount: 95 of 100 healed
    // by 10 logs 10 and 100.
    if (m_currentHp.IsBigger(m_hp))
        m_currentHp = m_hp;
    if (ZUBattleLog* log = BattleLog())
        log->Add(ZUBattleLog::Kind::HEAL, this, nullptr, healNum.GetDouble(), m_currentHp.GetDouble());
    ApplyHP();
}

void ZUMinion::ApplyDamagePoison(const ZUDouble& damageNum)
{
    if (!m_isAlive)
        return;
    // Takes no account of defence and does not kill by itself; update finds the empty hit points
    // after the tick.
    m_currentHp.Sub(damageNum);
    if (ZUBattleLog* log = BattleLog())
        log->Add(ZUBattleLog::Kind::DAMAGE, this, nullptr, damageNum.GetDouble(), m_currentHp.GetDouble());
    ApplyHP();
}

void ZUMinion::ApplyHP()
{
    const int current = m_currentHp.GetHigh2Unit(m_firstUnitIndex);
    if (DisplayBar* bar = GetDisplayBar())
        bar->SetHP(static_cast<float>(current));
    if (!_isEnemyPVP)
        return;
    // Measured in the same unit as the current value, so the ratio holds; 450 of 900 is sent as
    // 500. A maximum of 0 returns before the division.
    const int maximum = m_hp.GetHigh2Unit(m_firstUnitIndex);
    if (maximum == 0)
        return;
    const float perMille = static_cast<float>(current) / static_cast<float>(maximum) * 1000.0f;
    BroadcastPvp(ValueChangeKeys::PvpEnemyHp(_numPvpEnemy), static_cast<int>(perMille));
}

void ZUMinion::UpdateHeal(const ZUDouble& hps)
{
    // Scales the rate to one tick, on a copy. The factor is fixed, so it has to change together
    // with TIME_FOR_DOT_DAMEGE_HEAL or the healing rate shifts.
    ZUDouble tick = hps;
    tick.Multiple(200);
    tick.ShiftUnitDown(1);
    ApplyHeal(tick);
}

void ZUMinion::UpdateDamage(const ZUDouble& dps)
{
    ZUDouble tick = dps;
    tick.Multiple(200);
    tick.ShiftUnitDown(1);
    ApplyDamagePoison(tick);
}

// ---- Death -----------------------------------------------------------------------

void ZUMinion::MakeDie(bool notAllowRebirth)
{
    if (!m_isAlive)
        return;
    m_currentHp.Clear();
    IMinionEffects* effects = m_effectApplier.get();
    // Both counts are read before the effects are reset; either one rules out a rebirth below.
    const int stun = effects ? effects->GetStunCount() : 0;
    const int freeze = effects ? effects->GetFreezeCount() : 0;
    if (effects)
        effects->Reset();
    PlaySound(m_sound_die);
    m_hubo_target.Reset();
    m_target.Reset();
    ToAttack(STATE_ATTACK::NONE);
    PlayAnimation("die", false);
    SetSkeletonAlpha(0.65f);

    // The draw comes last, so only eligible undead use up a random number. Values from -2.6 to 1
    // are positive in 1 of 3.6 cases, about 28 percent.
    if (!notAllowRebirth && stun == 0 && freeze == 0 && m_species == Defs::SPECIES::UNDEAD && !_isNecromenserUnit &&
        engine::rng().range_float(-2.6f, 1.0f) > 0.0f) {
        ToLife(STATE::DIE_REBIRTH);
        m_isRebirthing = true;
        m_isCloaking = true;
        // Hit points must be refilled, since update would call MakeDie again on the next frame if
        // they stayed empty. Returning here skips the reports to tower and host.
        m_currentHp = m_hp;
        m_currentHp.Multiple(500);
        m_currentHp.ShiftUnitDown(1);
        return;
    }

    LeaveByDeath(1.0f);
}

void ZUMinion::EnterDie()
{
    ToLife(STATE::DIE);
    // A dead minion's step no longer advances its machine: the death is
    // told now, not at a next frame that never comes.
    if (ZUStateMachine* sm = m_sm.get())
        sm->UpdateState();
}

// Removal without the sound, animation and rebirth of MakeDie, but with the same reports to tower
// or host.
void ZUMinion::DeleteMinion() { LeaveByDeath(0.0f); }

void ZUMinion::LeaveByDeath(float delay)
{
    EnterDie();
    IMinionHost* host = m_minionHost.get();
    // A guard is reported to its tower and not to the host for rebirth; if the tower is gone, to
    // no one.
    if (m_isGuard) {
        if (IGuardTower* tower = m_tower.get())
            tower->RemoveGuard(this);
    } else if (host) {
        host->ReserveReborn(this);
    }
    // A summon's lack of relic effects ends with it.
    _isNoEffectRelic = false;
    RealDie(delay);
}

// ---- Helpers ---------------------------------------------------------------------

ZUMinion::STATE ZUMinion::GetLifeState() const
{
    ZUStateMachine* sm = m_sm.get();
    return sm ? static_cast<STATE>(sm->GetState()) : STATE::NONE;
}

ZUMinion::STATE_ATTACK ZUMinion::GetAttackState() const
{
    ZUStateMachine* sm = m_smAttack.get();
    return sm ? static_cast<STATE_ATTACK>(sm->GetState()) : STATE_ATTACK::NONE;
}

void ZUMinion::ToLife(STATE state)
{
    if (ZUStateMachine* sm = m_sm.get())
        sm->TransferState(static_cast<int>(state));
}

void ZUMinion::ToAttack(STATE_ATTACK state)
{
    if (ZUStateMachine* sm = m_smAttack.get())
        sm->TransferState(static_cast<int>(state));
}

void ZUMinion::PlayAnimation(const std::string& name, bool loop)
{
    if (engine::SkeletonAnimation* player = m_player.get())
        player->set_animation(0, name, loop);
}

void ZUMinion::SetSkeletonColor(float r, float g, float b, float a)
{
    if (engine::SkeletonAnimation* player = m_player.get())
        player->set_color({r, g, b, a});
}

void ZUMinion::SetSkeletonAlpha(float a)
{
    if (engine::SkeletonAnimation* player = m_player.get()) {
        // The colour is read back so that only the alpha changes and a tint survives.
        engine::Color c = player->color();
        c.a = a;
        player->set_color(c);
    }
}

// An offset given for the right-facing pose is mirrored on x when facing left: (12, 30) becomes
// (-12, 30).
Vector2 ZUMinion::MirroredOffset(Vector2 local) const { return {IsLeft() ? -local.x : local.x, local.y}; }

void ZUMinion::StartTimer(const std::string& func, float dur, bool isRepeat)
{
    // The host runs the timer and is given func as a name, which must therefore be listed in
    // method_table. Without a host no timer starts.
    if (IMinionHost* host = m_minionHost.get())
        host->Start_Timer(&game_object(), func, dur, isRepeat);
}

void ZUMinion::StopTimer(const std::string& func)
{
    if (IMinionHost* host = m_minionHost.get())
        host->Stop_Timer(&game_object(), func);
}

void ZUMinion::PlaySound(const std::string& clip)
{
    if (engine::AudioSource* audio = game_object().get<engine::AudioSource>())
        audio->play_one_shot(clip);
}

const engine::MethodTable* ZUMinion::method_table() const
{
    // One table shared by every minion, on top of the actor's entries. Timers pass these strings,
    // "Trigger_Skill" for one, so an entry and its callers must change together.
    static const engine::MethodTable table(ZUBaseActor::method_table(),
                                           {{"delay_birth", &ZUMinion::delay_birth},
                                            {"Ani_idle", &ZUMinion::Ani_idle},
                                            {"Trigger_Skill", &ZUMinion::Trigger_Skill},
                                            {"Delay_Relax", &ZUMinion::Delay_Relax},
                                            {"Do_Rebirthing", &ZUMinion::Do_Rebirthing},
                                            {"Do_Rebirth", &ZUMinion::Do_Rebirth},
                                            {"Run_Attack", &ZUMinion::Run_Attack},
                                            {"Run_Skill", &ZUMinion::Run_Skill}});
    return &table;
}
