#pragma once
// ZUGroupAssist: the group of a hero (ZUHero). Its position is the group
// point, which follows the hero with some lag; its servants stand on a
// circle around it (their local logic position, ZUMinion::SetGuardPos),
// servant i of n at angle 2 pi i / n.
//
// Formation radius: 100 at rest. While the group walks it shrinks a tenth
// of the way towards 15 each step, and is set to 15 once at 16.5 or below;
// when the group point has caught up with a hero that stands still it grows
// back (factor 4 x frame time) and snaps to 100 at 95 %.
//
// States: NONE after Init, IDLE after Run. IDLE -> WALK when the hero leaves
// the circle of 30 around the point where the group last became idle;
// WALK -> STOPING when the group point has reached the hero; STOPING -> IDLE
// when the formation has grown back, or -> WALK when the hero moved on. The
// group point moves at 0.7 of the hero's speed, up to its full speed the
// further behind it is (0.7 + 0.0025 per unit of |dx| + |dy|, at most 1).
//
// Nothing advances the state machine by itself: the set-up that uses heroes
// calls GetStateMachine()->UpdateState() each frame, and Update_Common() to
// lay the formation out.
#include <vector>

#include "battle/ZUBase.h"
#include "battle/ZULifeRef.h"
#include "battle/ZUMoveTrack.h"
#include "data/Defs.h"
#include "data/Vector2.h"
#include "engine/Handle.h"

class ZUBaseActor;
class ZUHero;
class ZUMinion;
class ZUStateMachine;

class ZUGroupAssist : public ZUBase {
public:
    enum class STATE : int { NONE = 0, IDLE = 1, WALK = 2, STOPING = 3, MAX = 4 };

    static constexpr int SERVANT_CAPACITY = 12;
    static constexpr float RADIUS_IDLE_STATE = 30.0f;
    static constexpr float RADIUS_BOUNDARY = 100.0f;
    static constexpr float RADIUS_WALK = 15.0f;
    static constexpr float RADIUS_WALK_SNAP = 16.5f;
    static constexpr float CONTRACT_FACTOR = 0.1f;
    static constexpr float GROW_RATE = 4.0f;
    static constexpr float GROW_DONE = 0.95f;
    static constexpr float TRACK_SPEED_RATIO = 0.7f;
    static constexpr float CATCH_UP_PER_UNIT = 0.0025f;

    void Init();
    void Run(ZUHero* owner);

    // Always -1.
    int AddServant(ZUMinion* servant);
    void RemoveServant(ZUMinion* servant);
    void NotifyTarget_toGroupC(ZUBaseActor* dashTarget) { m_guardForDash = dashTarget; }
    // Lays the formation out on the current radius.
    void Update_Common();

    // Refresh the dash guard (unless isLikeTower) and facility from the
    // hero's detections. Idle: no guard and no facility; attack: either.
    bool GetIsIdle(bool isLikeTower);
    bool GetIsAttack(bool isLikeTower);
    bool GetIsWalking(bool isLikeTower) const;
    // The detectable dash guard's position, else the detectable facility's;
    // false and (0, 0) with neither.
    bool GetDashPos(Vector2& pos) const;
    bool GetDashGuardPos(Vector2& pos) const;
    bool GetDashFacilityPos(Vector2& pos) const;

    float GetSpeed() const { return m_moveTrack.GetSpeed(); }
    int GetNum_GroupMinions() const { return static_cast<int>(Get_Servants().size()); }
    std::vector<ZUMinion*> Get_Servants() const;
    void Notify_Minions_All(Defs::KIND_NOTIFY noti);

    // Not a registered state: for a set-up whose group charges with its hero.
    void StartState_attack();
    void UpdateState_attack();

    ZUStateMachine* GetStateMachine() const { return m_sm.get(); }
    int GetState() const;
    float GetCurrentRadius() const { return m_radius_minionCurrBoundary; }
    bool IsContracting() const { return m_isContracting_forWalk; }

private:
    void Transfer(STATE state);
    void Calc_LocalLogicPos();
    Vector2 OwnerPos() const;
    float OwnerSpeed() const;
    void StartStateIdle();
    void UpdateStateIdle();
    void StartStateWalk();
    void UpdateStateWalk();
    void UpdateState_stoping();
    // Moves the group point one track step towards the hero.
    void StepTowardsOwner();

    engine::Ref<ZUStateMachine> m_sm;
    ZUMoveTrack m_moveTrack;
    engine::Ref<ZUHero> m_owner;
    std::vector<engine::Ref<ZUMinion>> m_group_aliveServants;
    float m_radius_idleState = RADIUS_IDLE_STATE;
    Vector2 m_pos_idleState;
    float m_radius_minionBoundary = RADIUS_BOUNDARY;
    float m_radius_minionCurrBoundary = RADIUS_BOUNDARY;
    bool m_isContracting_forWalk = false;
    ZUActorRef m_guardForDash;
    ZUActorRef m_facilityForDash;
    float m_reach_release = 0.0f;
};
