// ZUMinion: engagement. The ATTACK life state and its attack machine (dash,
// relax, strike), the attack circles, the front point and the priorities.
#include <algorithm>

#include "battle/ZUMinion.h"
#include "battle/ZUStateMachine.h"
#include "data/Formula.h"
#include "engine/Random.h"
#include "engine/Time.h"

// m_smAttack must already hold a machine when this runs, since it is dereferenced unchecked. The
// bound actions capture this, so the machine must not outlive the minion.
void ZUMinion::AddAttackStates()
{
    ZUStateMachine& sm = *m_smAttack.get();
    auto bind = [this](void (ZUMinion::*fn)()) -> ZUStateMachine::Action { return [this, fn] { (this->*fn)(); }; };
    // NONE needs no update action: its start action already asks for RELAX or DASH.
    sm.AddState(static_cast<int>(STATE_ATTACK::NONE), bind(&ZUMinion::StartAttackState_none), {}, {});
    sm.AddState(static_cast<int>(STATE_ATTACK::DASH), bind(&ZUMinion::StartAttackState_dash),
                bind(&ZUMinion::UpdateAttackState_dash), {});
    sm.AddState(static_cast<int>(STATE_ATTACK::RELAX), bind(&ZUMinion::StartAttackState_relax),
                bind(&ZUMinion::UpdateAttackState_relax), {});
    sm.AddState(static_cast<int>(STATE_ATTACK::ATTACK), bind(&ZUMinion::StartAttackState_attack),
                bind(&ZUMinion::UpdateAttackState_attack), {});
}

// ---- Geometry --------------------------------------------------------------------

Vector2 ZUMinion::GetPosAttack() const
{
    // Only x is mirrored by facing. With m_pos.x at 10 and m_pointAttack.x at 2, the circle's
    // centre is at 8 facing left and at 12 facing right.
    return {IsLeft() ? m_pos.x - m_pointAttack.x : m_pos.x + m_pointAttack.x, m_pos.y + m_pointAttack.y};
}

bool ZUMinion::IsOverlap_attackCircle_enemyCircle(ZUBaseActor* target)
{
    if (!target)
        return false;
    const float sum = m_radiusAttack + target->GetRadius_self();
    // Compared against the squared sum, so no square root is needed. With radii 1 and 0.5 the
    // limit is 1.5 * 1.5 = 2.25, and circles that just touch do not count as overlapping.
    return Formula::LengthDoubleVector2(GetPosAttack(), target->GetPos()) < sum * sum;
}

// Ignores the facing: a target in the circle on either side counts, because the minion can turn
// with HeadToTarget before it strikes. A ranger uses its detection reach instead of the circles.
bool ZUMinion::IsOnMyArea(const ZUBaseActor* target, bool isForDash) const
{
    if (!target)
        return false;
    if (m_isRanger)
        return IsOn_reachDetect(target);
    // The dash uses a smaller circle than the strike, so a minion that stops here has some margin
    // and a small move of the target does not at once fail IsStillAttackable. The floor at zero
    // matters because a negative sum would turn positive again when squared.
    const float radius = isForDash ? std::max(0.0f, m_radiusAttack - DASH_SHRINK) : m_radiusAttack;
    const float sum = radius + target->GetRadius_self();
    const Vector2 rear{m_pos.x - m_pointAttack.x, m_pos.y + m_pointAttack.y};
    const Vector2 front{m_pos.x + m_pointAttack.x, m_pos.y + m_pointAttack.y};
    return Formula::LengthDoubleVector2(rear, target->GetPos()) < sum * sum ||
           Formula::LengthDoubleVector2(front, target->GetPos()) < sum * sum;
}

// Callers pass the current target: the side is checked on the argument, while visibility and
// distance are checked on GetTarget().
bool ZUMinion::IsStillAttackable(ZUBaseActor* enemy) const
{
    ZUBaseActor* target = GetTarget();
    return target && enemy && IsEnemy(enemy) && target->isDetectable() && IsOnMyArea(target, false);
}

// Gives the point beside the target, on the minion's own side, where the two bodies touch. From x
// = 2 towards a target at 10 with radii 1 and 2, contact is 3 and the point is 7; from the right
// it would be 13. The y is drawn anew on each call, so two calls give different points. The target
// must not be null.
Vector2 ZUMinion::GetPosFront(const ZUBaseActor* target) const
{
    const Vector2 t = target->GetPos();
    const float contact = m_radiusSelf + target->GetRadius_self();
    const float x = m_pos.x < t.x ? t.x - contact : t.x + contact;
    return {x, t.y + engine::rng().range_float(-m_boxHeight, m_boxHeight)};
}

void ZUMinion::HeadToTarget(const ZUBaseActor* aActor)
{
    if (aActor)
        SetHead(aActor->GetPos().x < m_pos.x);
}

// Keeps one detected target until it stops being valid, and searches only when none is stored. The
// call that drops a stale target returns nothing; the search for a new one waits for the next
// call.
ZUBaseActor* ZUMinion::DetectEnemy()
{
    ZUBaseActor* stored = m_targetDetected.Get();
    if (!stored) {
        IMinionHost* host = m_minionHost.get();
        if (host)
            m_targetDetected = m_isLikeTower ? host->DetectFacility(this) : host->DetectEnemyMinion(this);
    } else if (!IsStillValidDetected(stored)) {
        m_targetDetected.Reset();
    }
    return m_targetDetected.Get();
}

float ZUMinion::GetRelaxDuration() const
{
    // MIN_RELAX_MINION is the floor for the pause between strikes, and berserk mode goes straight
    // to that floor.
    return m_isBerserkMode ? MIN_RELAX_MINION : std::max(MIN_RELAX_MINION, m_durationRelax);
}

bool ZUMinion::SkipsPriorityTargets() const { return m_isProvoke || m_isLikeTower || m_isDungeonBoss; }

// ---- The ATTACK life state -------------------------------------------------------

void ZUMinion::StartState_attack()
{
    // A minion without a basic attack never starts the attack machine. It goes back to IDLE, from
    // where a pending skill can still be played.
    if (!m_hasBasicAttack) {
        PlayAnimation("idle", true);
        ToLife(STATE::IDLE);
        return;
    }
    // m_target is left alone on purpose: the life states call SetTarget just before they enter
    // ATTACK, and the dash starts from that target.
    m_hubo_target.Reset();
    ToAttack(STATE_ATTACK::NONE);
}

void ZUMinion::UpdateState_attack()
{
    // A pending skill waits until HandleEnd reports the end of the attack animation, so the strike
    // is not cut off. The return keeps the attack machine from running after the life state has
    // changed.
    if (m_isSkill && !m_isAtkAnimating) {
        ToLife(STATE::SKILL);
        return;
    }
    if (ZUStateMachine* sm = m_smAttack.get())
        sm->UpdateState();
}

void ZUMinion::EndState_attack()
{
    m_hubo_target.Reset();
    m_target.Reset();
    ToAttack(STATE_ATTACK::NONE);
}

// A guard walks back to its post and a fixed minion waits in IDLE. Others stay in the ATTACK life
// state and dash, which looks for the next enemy by itself.
void ZUMinion::LeaveAttackForLostTarget()
{
    if (m_isGuard)
        ToLife(STATE::BIRTH_TRACK);
    else if (m_isNotMove)
        ToLife(STATE::IDLE);
    else
        ToAttack(STATE_ATTACK::DASH);
}

// ---- NONE ------------------------------------------------------------------------

void ZUMinion::StartAttackState_none() { ToAttack(m_isNotMove ? STATE_ATTACK::RELAX : STATE_ATTACK::DASH); }

// ---- DASH ------------------------------------------------------------------------

void ZUMinion::StartAttackState_dash()
{
    // Both ways of dashing move the minion, so one that cannot move is sent to RELAX, where it
    // waits for its next strike.
    if (m_isNotMove) {
        ToAttack(STATE_ATTACK::RELAX);
        return;
    }
    PlayAnimation("mv", true);
    if (m_isGuard) {
        if (ZUBaseActor* target = GetTarget())
            MoveToGuard(GetPosFront(target), Get_CurrentSpeed());
        TickForDelay(1.0f);
    } else {
        m_moveTrack.InitInfo(Get_CurrentSpeed());
    }
}

void ZUMinion::UpdateAttackState_dash_guard()
{
    ZUBaseActor* target = GetTarget();
    // A target taken by another life is gone for good: back to the post
    // rather than chasing nothing.
    if (!target) {
        ToLife(STATE::BIRTH_TRACK);
        return;
    }
    Vector2 newPos;
    const bool reached = StepAlong(m_moveC, newPos);
    if (IsOnMyArea(target, true)) {
        ToAttack(STATE_ATTACK::ATTACK);
        return;
    }
    // A finished path is left as it is; the guard gets a new one at the next tick below.
    if (!reached)
        m_moveC.Reset_CurrPos(newPos);
    // The target may be moving, so the path is laid again whenever the tick set up on entering the
    // dash comes due, not on every update.
    if (TickForUpdate(engine::delta_time()))
        MoveToGuard(GetPosFront(target), Get_CurrentSpeed());
}

void ZUMinion::UpdateAttackState_dash()
{
    if (m_isGuard) {
        UpdateAttackState_dash_guard();
        return;
    }
    IMinionHost* host = m_minionHost.get();

    // First the current target is tested. If it is hidden or out of reach, both references are
    // dropped, so that the search further down can pick a new one.
    if (ZUBaseActor* target = GetTarget()) {
        if (target->isDetectable() && IsOn_reachDetect(target)) {
            m_hubo_target = target;
        } else {
            m_hubo_target.Reset();
            m_target.Reset();
        }
    }
    // A provoker overrides the current target, and a ranger without a provoker prefers the weakest
    // enemy. Only m_hubo_target changes here; m_target follows when the minion gets within range.
    if (host && !SkipsPriorityTargets()) {
        if (ZUBaseActor* provoker = host->DetectProvokeEnemyMinion(this))
            m_hubo_target = provoker;
        else if (m_isRanger)
            if (ZUBaseActor* weakest = host->DetectWeekestEnemy(this))
                m_hubo_target = weakest;
    }
    ZUBaseActor* candidate = m_hubo_target.Get();
    if (!candidate) {
        ZUBaseActor* found = nullptr;
        if (host)
            found = m_isLikeTower ? host->DetectClosestFacility(this) : host->DetectClosestEnemy(this);
        // A newly found enemy is only stored; the walk towards it begins with the next update.
        // With nobody left to fight, the minion leaves the ATTACK life state.
        if (found) {
            m_hubo_target = found;
            m_target = found;
        } else {
            ToLife(m_isNotMove ? STATE::IDLE : STATE::RUN);
        }
        return;
    }
    if (IsOnMyArea(candidate, true)) {
        m_target = candidate;
        // The pause after the last strike may still be running when the minion arrives. It then
        // waits in RELAX instead of striking early, and the idle animation replaces the walk,
        // since starting RELAX plays none.
        if (m_isRelaxForAttack) {
            ToAttack(STATE_ATTACK::RELAX);
            PlayAnimation("idle", true);
        } else {
            ToAttack(STATE_ATTACK::ATTACK);
        }
        return;
    }
    Vector2 newPos;
    // The goal is worked out on every update, so the track follows a moving target.
    m_moveTrack.CalcPos(m_pos, GetPosFront(candidate), newPos);
    HeadToTarget(candidate);
    SetGroundPos(newPos);
    // Body contact or the end of the track also counts as arrival, even outside the smaller dash
    // circle. The ATTACK state tests the full circle again before it strikes.
    if (m_moveTrack.IsReachedEnd() || IsOverlap(candidate)) {
        m_target = candidate;
        ToAttack(STATE_ATTACK::ATTACK);
    }
}

// ---- RELAX -----------------------------------------------------------------------

void ZUMinion::StartAttackState_relax() {}

void ZUMinion::UpdateAttackState_relax()
{
    // Leaving RELAX takes two things: the attack animation must have ended, and m_isRelaxForAttack
    // must be clear. A hiding unit cloaks between the two.
    if (m_isAtkAnimating)
        return;
    if (m_isHideUnit) {
        m_isCloaking = true;
        SetSkeletonAlpha(0.5f);
    }
    if (m_isRelaxForAttack)
        return;
    IMinionHost* host = m_minionHost.get();
    if (host && !SkipsPriorityTargets()) {
        if (ZUBaseActor* provoker = host->DetectProvokeEnemyMinion(this)) {
            host->SetMyTarget(this, provoker);
        } else if (host->IsHero(GetTarget())) {
            // A minion that is fighting a hero looks for an enemy minion instead. The stored
            // detection is cleared first, because DetectEnemy would otherwise return it without
            // searching. If nothing is found, the target is empty and the minion leaves the attack
            // below.
            m_targetDetected.Reset();
            m_target = DetectEnemy();
        } else if (m_isRanger) {
            if (ZUBaseActor* weakest = host->DetectWeekestEnemy(this))
                m_hubo_target = weakest;
        }
    }
    if (IsStillAttackable(GetTarget()))
        ToAttack(STATE_ATTACK::ATTACK);
    else
        LeaveAttackForLostTarget();
}

// ---- ATTACK ----------------------------------------------------------------------

void ZUMinion::StartAttackState_attack()
{
    // A hiding unit shows itself on entering the strike; RELAX cloaks it again once the animation
    // is over.
    if (m_isHideUnit) {
        m_isCloaking = false;
        SetSkeletonAlpha(1.0f);
    }
}

void ZUMinion::UpdateAttackState_attack()
{
    ZUBaseActor* target = GetTarget();
    // The target may have moved off or become undetectable since the state was chosen, so it is
    // tested once more right before the strike. Clearing both references makes a following dash
    // search from scratch.
    if (!IsStillAttackable(target)) {
        LeaveAttackForLostTarget();
        m_hubo_target.Reset();
        m_target.Reset();
        return;
    }
    HeadToTarget(target);
    if (m_isBombman) {
        // Run_BombManSkill reads its target from m_targetSkill, so that is set first. The bomber
        // dies with this one strike, whether or not the blast was launched.
        m_targetSkill = target;
        Run_BombManSkill();
        MakeDie(true);
        return;
    }
    // This only starts the animation. The hit lands later, when HandleEvent receives "atk".
    PlayPunch();
    // Both flags are set before the change to RELAX, as that state would otherwise allow another
    // strike at once.
    m_isAtkAnimating = true;
    m_isRelaxForAttack = true;
    // A leftover timer from an earlier strike is stopped first, so it cannot cut the new pause
    // short.
    StopTimer("Delay_Relax");
    StartTimer("Delay_Relax", GetRelaxDuration());
    ToAttack(STATE_ATTACK::RELAX);
}
