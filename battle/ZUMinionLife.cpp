// ZUMinion: the life states (birth, guard walk, idle, run, skill, freeze,
// stun, death, undead rising).
#include "battle/PathController.h"
#include "battle/ZUMinion.h"
#include "battle/ZUStateMachine.h"
#include "engine/Random.h"
#include "shell/VALUE_CHANGE_CATEGORY.h"
#include "engine/anim/SkeletonAnimation.h"

void ZUMinion::AddLifeStates()
{
    // m_sm must be set before this call.
    ZUStateMachine& sm = *m_sm.get();
    auto bind = [this](void (ZUMinion::*fn)()) -> ZUStateMachine::Action {
        if (!fn)
            return {};
        return [this, fn] { (this->*fn)(); };
    };
    sm.AddState(static_cast<int>(STATE::NONE), {}, {}, {});
    sm.AddState(static_cast<int>(STATE::BIRTH), bind(&ZUMinion::EnterStateBirth), bind(&ZUMinion::UpdateStateBirth), {});
    sm.AddState(static_cast<int>(STATE::BIRTH_TRACK), bind(&ZUMinion::EnterStateBirthTrack),
                bind(&ZUMinion::UpdateStateBirthTrack), {});
    sm.AddState(static_cast<int>(STATE::IDLE), bind(&ZUMinion::StartState_idle), bind(&ZUMinion::UpdateState_idle),
                bind(&ZUMinion::EndState_idle));
    sm.AddState(static_cast<int>(STATE::RUN), bind(&ZUMinion::StartState_run), bind(&ZUMinion::UpdateState_run), {});
    sm.AddState(static_cast<int>(STATE::ATTACK), bind(&ZUMinion::StartState_attack),
                bind(&ZUMinion::UpdateState_attack), bind(&ZUMinion::EndState_attack));
    sm.AddState(static_cast<int>(STATE::SKILL), bind(&ZUMinion::StartState_Skill), bind(&ZUMinion::UpdateState_Skill),
                {});
    sm.AddState(static_cast<int>(STATE::FREEZE), bind(&ZUMinion::StartState_Freeze),
                bind(&ZUMinion::UpdateState_Freeze), {});
    sm.AddState(static_cast<int>(STATE::STUN), bind(&ZUMinion::StartState_Stun), bind(&ZUMinion::UpdateState_Stun), {});
    sm.AddState(static_cast<int>(STATE::DIE), bind(&ZUMinion::StartState_Die), {}, {});
    // Neither death state has an update action, so nothing in them polls for a way out.
    // DIE_REBIRTH is left through a chain of timers: Do_Rebirthing, then Do_Rebirth, which returns
    // to BIRTH.
    sm.AddState(static_cast<int>(STATE::DIE_REBIRTH), bind(&ZUMinion::StartState_DieRebirth), {}, {});
}

// ---- BIRTH ---------------------------------------------------------------------

void ZUMinion::EnterStateBirth()
{
    m_isBirthStart = true;
    // A guard is ready at once and starts for its post with the first update; other minions wait
    // for the delay_birth timer.
    if (m_isGuard)
        m_isBirthDone = true;
    else
        StartTimer("delay_birth", DELAY_BIRTH);
}

void ZUMinion::UpdateStateBirth()
{
    if (m_isBirthDone)
        ToLife(m_isGuard ? STATE::BIRTH_TRACK : STATE::RUN);
}

// ---- BIRTH_TRACK (a guard walks to its post) -----------------------------------

void ZUMinion::EnterStateBirthTrack()
{
    PlayAnimation("mv", true);
    if (m_isGuard)
        MoveToGuard(GetGuardPos(), Get_CurrentSpeed());
}

void ZUMinion::UpdateStateBirthTrack()
{
    if (!m_isGuard)
        return;
    IMinionHost* host = m_minionHost.get();
    IGuardTower* tower = m_tower.get();
    // An enemy in sight is not enough: the tower must also have it within its limit, which keeps
    // guards from being drawn away from their post. The target is set before the state change
    // because ATTACK starts from it.
    ZUBaseActor* enemy = host ? host->DetectEnemyMinion(this) : nullptr;
    if (enemy && tower && tower->IsReachLimitedOn(enemy)) {
        SetTarget(enemy);
        ToLife(STATE::ATTACK);
        return;
    }
    // Starts as MAX so that a check which leaves it unset is not taken for BIRTH.
    Defs::KIND_NOTIFY option = Defs::KIND_NOTIFY::MAX;
    ZUTrigger* trigger = m_notiTrigger.get();
    if (trigger && trigger->IsOn() && trigger->Check(option)) {
        if (option == Defs::KIND_NOTIFY::BIRTH) {
            // A BIRTH notice restarts the walk from the current position to whatever GetGuardPos
            // now returns. The step along the old path is skipped for this update.
            MoveToGuard(GetGuardPos(), Get_CurrentSpeed());
            return;
        }
    }
    Vector2 newPos;
    const bool reached = StepAlong(m_moveC, newPos);
    // The path is told where the minion now stands, so the next step continues from there.
    m_moveC.Reset_CurrPos(newPos);
    if (reached)
        ToLife(STATE::IDLE);
}

// ---- IDLE ----------------------------------------------------------------------

void ZUMinion::StartState_idle()
{
    PlayAnimation("idle", true);
    // The random interval keeps minions that went idle together from turning at the same moment.
    if (!m_isNotMove)
        StartTimer("Ani_idle", engine::rng().range_float(3.0f, 5.0f), true);
}

void ZUMinion::UpdateState_idle()
{
    // A pending skill comes before any enemy, so an idle minion plays it even when it could
    // attack.
    if (m_isSkill) {
        ToLife(STATE::SKILL);
        return;
    }
    IMinionHost* host = m_minionHost.get();
    ZUBaseActor* enemy = nullptr;
    // A minion that cannot move asks for an enemy it can attack from where it stands; one that can
    // move may take any detected enemy minion and walk up to it.
    if (host)
        enemy = m_isNotMove ? host->DetectAnyAttackableEnemy(this) : host->DetectEnemyMinion(this);
    if (enemy) {
        SetTarget(enemy);
        ToLife(STATE::ATTACK);
        return;
    }
    // A guard without an enemy stays at its post until a BIRTH notice sends it to its position
    // again.
    if (m_isGuard) {
        Defs::KIND_NOTIFY option = Defs::KIND_NOTIFY::MAX;
        ZUTrigger* trigger = m_notiTrigger.get();
        if (trigger && trigger->Check(option) && option == Defs::KIND_NOTIFY::BIRTH)
            ToLife(STATE::BIRTH_TRACK);
        return;
    }
    // For a mobile minion that is no guard, IDLE is only a passing state: with no skill and no
    // enemy, it runs again on the first update.
    if (!m_isNotMove)
        ToLife(STATE::RUN);
}

void ZUMinion::EndState_idle()
{
    // Mirrors the condition in StartState_idle, so the timer is stopped exactly where it was
    // started.
    if (!m_isNotMove)
        StopTimer("Ani_idle");
}

void ZUMinion::Ani_idle() { SetHead(!IsLeft()); }

// ---- RUN -----------------------------------------------------------------------

void ZUMinion::StartState_run()
{
    PlayAnimation("mv", true);
    IMinionHost* host = m_minionHost.get();
    PathController* pc = host ? host->GetPathController() : nullptr;
    // Without a path the minion still shows the walk, but m_movePath keeps what it held before.
    if (!pc || pc->GetCountPoints() == 0)
        return;
    // The two sides run to opposite ends of the path: allies to its last point, enemies to its
    // first. The run starts from the present position, so a minion coming back from a fight does
    // not return to its start.
    Vector2 end = IsAlliance() ? pc->GetPos_AtLastPoint(0) : pc->GetPos_AtPoint(0);
    m_movePath.ResetInfo(m_pos, end, Get_CurrentSpeed());
}

void ZUMinion::UpdateState_run()
{
    if (m_isSkill) {
        ToLife(STATE::SKILL);
        return;
    }
    // DetectEnemy remembers its find between updates, so the search is not repeated while the
    // stored enemy stays valid.
    if (ZUBaseActor* enemy = DetectEnemy()) {
        SetTarget(enemy);
        ToLife(STATE::ATTACK);
        return;
    }
    Vector2 newPos;
    const bool done = StepAlong(m_movePath, newPos);
    m_movePath.Reset_CurrPos(newPos);
    if (done)
        ToLife(STATE::IDLE);
}

// ---- SKILL ---------------------------------------------------------------------

void ZUMinion::StartState_Skill() { m_isSkillAnimating = false; }

// Works in two phases. The first update uses up the request and starts the animation; later
// updates wait until HandleEnd clears m_isSkillAnimating. If PlaySkill refuses, because the minion
// is dead or its cap is used up, the state ends at once.
void ZUMinion::UpdateState_Skill()
{
    if (m_isSkill) {
        const bool played = PlaySkill();
        m_isSkill = false;
        if (played)
            m_isSkillAnimating = true;
        else
            ToLife(STATE::IDLE);
        return;
    }
    if (!m_isSkillAnimating)
        ToLife(STATE::IDLE);
}

// ---- FREEZE and STUN -----------------------------------------------------------

void ZUMinion::StartState_Freeze()
{
    PlayAnimation("idle", false);
    // The idle animation replaces a running attack, whose end may then never be reported. Left
    // set, these flags could hold the minion in RELAX and keep back its skills after the freeze.
    m_isAtkAnimating = false;
    m_isRelaxForAttack = false;
}

void ZUMinion::UpdateState_Freeze()
{
    IMinionEffects* effects = m_effectApplier.get();
    // Freezes are counted, so they may overlap: with two active, the end of one leaves a count of
    // 1 and the minion stays frozen. Without an effect applier it thaws on the first update.
    if (effects && effects->GetFreezeCount() > 0)
        return;
    // The minion does not resume its old fight but re-enters the life cycle: a guard at its walk
    // to the post, a fixed minion in IDLE, others in RUN.
    ToLife(m_isGuard ? STATE::BIRTH_TRACK : m_isNotMove ? STATE::IDLE : STATE::RUN);
}

void ZUMinion::StartState_Stun()
{
    PlayAnimation("idle", true);
    // Cleared for the same reason as in the freeze: the interrupted attack must not block later
    // strikes.
    m_isAtkAnimating = false;
    m_isRelaxForAttack = false;
}

void ZUMinion::UpdateState_Stun()
{
    IMinionEffects* effects = m_effectApplier.get();
    // As with freezing, the last of several overlapping stuns must end first.
    if (effects && effects->GetStunCount() > 0)
        return;
    ToLife(m_isGuard ? STATE::BIRTH_TRACK : m_isNotMove ? STATE::IDLE : STATE::RUN);
}

// ---- DIE and DIE_REBIRTH -------------------------------------------------------

void ZUMinion::StartState_Die()
{
    if (_isEnemyPVP)
        BroadcastPvp(ValueChangeKeys::PvpEnemyAlive(_numPvpEnemy), 2);
}

void ZUMinion::StartState_DieRebirth() { StartTimer("Do_Rebirthing", DELAY_REBIRTHING); }

// The first step of rising only makes the body visible again, half transparent for a hiding unit.
// The minion stays in DIE_REBIRTH until the second timer calls Do_Rebirth.
void ZUMinion::Do_Rebirthing()
{
    if (m_isHideUnit) {
        m_isCloaking = true;
        SetSkeletonColor(1.0f, 1.0f, 1.0f, 0.5f);
    } else {
        SetSkeletonColor(1.0f, 1.0f, 1.0f, 1.0f);
    }
    PlayAnimation("idle", false);
    StartTimer("Do_Rebirth", DELAY_REBIRTH);
}

void ZUMinion::Do_Rebirth()
{
    // The risen minion goes through BIRTH like a new one, and from there to its post or its run.
    ToLife(STATE::BIRTH);
    m_isCloaking = false;
    ApplyHP();
}
