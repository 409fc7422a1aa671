/*
 * Keeps a group point trailing its hero and places the servants on a circle around that point.
 * Init builds the state machine and has to run before Run, whose transfer to IDLE does nothing
 * without it. The state callbacks read the hero through OwnerPos and OwnerSpeed, move the point
 * with m_moveTrack and change the current radius, which Update_Common then turns into servant
 * offsets. The idle and attack queries store the dash targets that the GetDash getters later read.
 */
#include "battle/ZUGroupAssist.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/ZUHero.h"
#include "battle/ZUMinion.h"
#include "battle/ZUStateMachine.h"
#include "engine/GameObject.h"
#include "engine/Objects.h"
#include "engine/Time.h"

namespace {

// The clamp on t keeps a long frame from overshooting b: a growth rate of 4 with a frame of 0.3 s
// gives 1.2, which counts as 1.
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

float SqrDistance(Vector2 a, Vector2 b)
{
    const Vector2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

} // namespace

// ---- Set-up ---------------------------------------------------------------------

void ZUGroupAssist::Init()
{
    m_group_aliveServants.clear();
    m_group_aliveServants.reserve(SERVANT_CAPACITY);
    engine::GameObject& sm = engine::create_object("sm", &game_object());
    ZUStateMachine& machine = sm.add_component<ZUStateMachine>();
    m_sm = &machine;
    machine.AddState(static_cast<int>(STATE::NONE), nullptr, nullptr, nullptr);
    machine.AddState(static_cast<int>(STATE::IDLE), [this] { StartStateIdle(); }, [this] { UpdateStateIdle(); },
                     nullptr);
    machine.AddState(static_cast<int>(STATE::WALK), [this] { StartStateWalk(); }, [this] { UpdateStateWalk(); },
                     nullptr);
    // STOPING has no start callback, so the radius grows on from whatever the walk left.
    machine.AddState(static_cast<int>(STATE::STOPING), nullptr, [this] { UpdateState_stoping(); }, nullptr);
    machine.TransferState(static_cast<int>(STATE::NONE));
    m_moveTrack = ZUMoveTrack{};
    m_radius_idleState = RADIUS_IDLE_STATE;
    m_pos_idleState = {};
    m_radius_minionBoundary = RADIUS_BOUNDARY;
    m_radius_minionCurrBoundary = RADIUS_BOUNDARY;
    m_isContracting_forWalk = false;
    m_guardForDash.Reset();
    m_facilityForDash.Reset();
    // With a reach of 0, the distance test in UpdateState_attack passes wherever the hero is.
    m_reach_release = 0.0f;
}

void ZUGroupAssist::Run(ZUHero* owner)
{
    // The owner is stored first because both OwnerSpeed and the idle anchor read it.
    m_owner = owner;
    m_moveTrack.InitInfo(TRACK_SPEED_RATIO * OwnerSpeed());
    Transfer(STATE::IDLE);
}

Vector2 ZUGroupAssist::OwnerPos() const
{
    // Without a hero the group follows itself: the distance is zero, so STOPING grows the
    // formation back instead of walking on.
    const ZUHero* owner = m_owner.get();
    return owner ? owner->GetPos() : m_pos;
}

float ZUGroupAssist::OwnerSpeed() const
{
    const ZUHero* owner = m_owner.get();
    return owner ? owner->Get_CurrentSpeed() : 0.0f;
}

void ZUGroupAssist::Transfer(STATE state)
{
    if (ZUStateMachine* sm = m_sm.get())
        sm->TransferState(static_cast<int>(state));
}

int ZUGroupAssist::GetState() const
{
    // The -1 lies outside STATE, so GetIsWalking is false when there is no machine.
    const ZUStateMachine* sm = m_sm.get();
    return sm ? sm->GetState() : -1;
}

// ---- Servants and formation --------------------------------------------------------

int ZUGroupAssist::AddServant(ZUMinion* servant)
{
    if (servant)
        m_group_aliveServants.emplace_back(servant);
    return -1;
}

void ZUGroupAssist::RemoveServant(ZUMinion* servant)
{
    // Erases every entry for this servant; a null argument removes the entries whose reference
    // gives null.
    std::erase_if(m_group_aliveServants, [servant](const engine::Ref<ZUMinion>& m) { return m.get() == servant; });
}

std::vector<ZUMinion*> ZUGroupAssist::Get_Servants() const
{
    // The result is a snapshot in the order of adding, so a servant that changes the group's list
    // while being notified does not disturb the caller's loop. Null references are skipped here
    // but stay in the list.
    std::vector<ZUMinion*> out;
    for (const auto& m : m_group_aliveServants)
        if (ZUMinion* minion = m.get())
            out.push_back(minion);
    return out;
}

void ZUGroupAssist::Notify_Minions_All(Defs::KIND_NOTIFY noti)
{
    for (ZUMinion* servant : Get_Servants())
        servant->NotifyTo(noti);
}

void ZUGroupAssist::Update_Common() { Calc_LocalLogicPos(); }

void ZUGroupAssist::Calc_LocalLogicPos()
{
    const std::vector<ZUMinion*> servants = Get_Servants();
    const int n = static_cast<int>(servants.size());
    const float r = m_radius_minionCurrBoundary;
    for (int i = 0; i < n; ++i) {
        // Only live servants are counted, so the circle closes up when one is gone. With n = 4 and
        // r = 100, servant 1 gets angle pi/2 and the offset (0, 100), relative to the group point.
        // An empty group never reaches this division.
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
        servants[static_cast<size_t>(i)]->SetGuardPos(r * std::cos(angle), r * std::sin(angle));
    }
}

// ---- Detections and dash targets -------------------------------------------------------

bool ZUGroupAssist::GetIsIdle(bool isLikeTower)
{
    // This query also writes: a guard found here ends it early and leaves m_facilityForDash as it
    // was. For a tower-like caller the guard reference keeps its earlier value, which GetDashPos
    // still prefers.
    ZUHero* owner = m_owner.get();
    if (!isLikeTower) {
        m_guardForDash = owner ? owner->GetDetectedGuard() : nullptr;
        if (m_guardForDash)
            return false;
    }
    m_facilityForDash = owner ? owner->GetDetectedFacility() : nullptr;
    return !m_facilityForDash;
}

bool ZUGroupAssist::GetIsAttack(bool isLikeTower)
{
    ZUHero* owner = m_owner.get();
    if (!isLikeTower) {
        m_guardForDash = owner ? owner->GetDetectedGuard() : nullptr;
        if (m_guardForDash)
            return true;
    }
    m_facilityForDash = owner ? owner->GetDetectedFacility() : nullptr;
    return static_cast<bool>(m_facilityForDash);
}

bool ZUGroupAssist::GetIsWalking(bool /*isLikeTower*/) const
{
    // STOPING counts as walking because the formation has not yet grown back.
    const int s = GetState();
    return s == static_cast<int>(STATE::WALK) || s == static_cast<int>(STATE::STOPING);
}

bool ZUGroupAssist::GetDashGuardPos(Vector2& pos) const
{
    pos = {};
    const ZUBaseActor* guard = m_guardForDash.Get();
    // Detectability is tested again because the target may have changed since a query stored it.
    if (!guard || !guard->isDetectable())
        return false;
    pos = guard->GetPos();
    return true;
}

bool ZUGroupAssist::GetDashFacilityPos(Vector2& pos) const
{
    pos = {};
    const ZUBaseActor* facility = m_facilityForDash.Get();
    if (!facility || !facility->isDetectable())
        return false;
    pos = facility->GetPos();
    return true;
}

bool ZUGroupAssist::GetDashPos(Vector2& pos) const { return GetDashGuardPos(pos) || GetDashFacilityPos(pos); }

// ---- States ---------------------------------------------------------------------------------

void ZUGroupAssist::StartStateIdle() { m_pos_idleState = OwnerPos(); }

void ZUGroupAssist::UpdateStateIdle()
{
    // Squares are compared to avoid a root. A hero moved by (18, 24) gives 900, which is not above
    // 30 * 30, so the group stays idle.
    if (SqrDistance(OwnerPos(), m_pos_idleState) > m_radius_idleState * m_radius_idleState)
        Transfer(STATE::WALK);
}

void ZUGroupAssist::StartStateWalk()
{
    // Contraction starts from the current radius, so a walk resumed during STOPING shrinks a
    // partly grown circle.
    m_isContracting_forWalk = true;
    m_moveTrack.InitInfo(TRACK_SPEED_RATIO * OwnerSpeed());
}

void ZUGroupAssist::StepTowardsOwner()
{
    Vector2 next;
    m_moveTrack.CalcPos(m_pos, OwnerPos(), next);
    SetPos(next);
}

void ZUGroupAssist::UpdateStateWalk()
{
    if (m_isContracting_forWalk) {
        // The shrink is per call, not per second: 100, 91.5, 83.85 and so on. It only approaches
        // 15, hence the snap below.
        m_radius_minionCurrBoundary = Lerp(m_radius_minionCurrBoundary, RADIUS_WALK, CONTRACT_FACTOR);
        if (m_radius_minionCurrBoundary <= RADIUS_WALK_SNAP) {
            m_radius_minionCurrBoundary = RADIUS_WALK;
            m_isContracting_forWalk = false;
        }
    }
    const Vector2 d = OwnerPos() - m_pos;
    // A gap of (40, 20) gives 0.7 + 0.0025 * 60 = 0.85 of the hero's speed; the cap is reached at
    // 120 units.
    const float factor = std::min(1.0f, TRACK_SPEED_RATIO + CATCH_UP_PER_UNIT * (std::fabs(d.x) + std::fabs(d.y)));
    m_moveTrack.ResetSpeed(factor * OwnerSpeed());
    StepTowardsOwner();
    if (m_moveTrack.IsReachedEnd())
        Transfer(STATE::STOPING);
}

void ZUGroupAssist::UpdateState_stoping()
{
    // The comparison is exact, so the slightest move of the hero sends the group back to WALK.
    if (OwnerPos() == m_pos) {
        // From 15 with a frame of 0.02 s, t is 0.08 and the radius becomes 21.8.
        m_radius_minionCurrBoundary =
            Lerp(m_radius_minionCurrBoundary, m_radius_minionBoundary, GROW_RATE * engine::delta_time());
        if (m_radius_minionCurrBoundary >= GROW_DONE * m_radius_minionBoundary) {
            m_radius_minionCurrBoundary = m_radius_minionBoundary;
            Transfer(STATE::IDLE);
        }
    } else {
        Transfer(STATE::WALK);
    }
}

void ZUGroupAssist::StartState_attack() { m_moveTrack.ResetSpeed(OwnerSpeed()); }

void ZUGroupAssist::UpdateState_attack()
{
    ZUHero* owner = m_owner.get();
    // Both references are refreshed before the test, unlike in the queries, which stop at a guard.
    m_guardForDash = owner ? owner->GetDetectedGuard() : nullptr;
    m_facilityForDash = owner ? owner->GetDetectedFacility() : nullptr;
    if (m_guardForDash || m_facilityForDash) {
        StepTowardsOwner();
        return;
    }
    if (SqrDistance(OwnerPos(), m_pos) >= m_reach_release * m_reach_release)
        Transfer(STATE::WALK);
}
