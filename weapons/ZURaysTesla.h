#pragma once
// ZURaysTesla: the chain lightning. Fired, it sends a beam at its target;
// 0.2 s later a second from there to the target's nearest ally, and 0.2 s
// after that a third on to that one's nearest ally (never back to the first
// target, never to the side's leader). A jump longer than DISTANCE_RAY,
// core to core, or one that finds nobody ends the chain. Each beam deals the
// chain's whole attack.
//
// Its three beams ("skill/skill_4", ZURayTesla) are made once under the
// battle's root and come back to the chain; the chain goes back to its
// owner once no jump is pending and every beam it fired is home.
#include <vector>

#include "battle/ZUPoolScript.h"
#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "weapons/IWeapon.h"
#include "weapons/ZUWeapon.h"

class ZURaysTesla : public ZUWeapon, public IWeapon {
public:
    static constexpr int INDEX_SKILL_RAY_TESLA = 4;
    static constexpr float DISTANCE_RAY = 400.0f;
    static constexpr int RAY_COUNT = 3;
    static constexpr float JUMP_DELAY = 0.2f;

    void InitInfo(int index, IWeapon* trasher) override;
    void ResetInfo(ZUBaseActor* target, ZUBaseActor* attacker, Vector2 posStart) override;
    void TrashRangeWeapon(ZUWeapon* range) override;

    void NextTarget0();
    void NextTarget1();
    // Back to the owner.
    void DelayFinished();

    int GetFreeRayCount() const { return m_rangePool.GetCount(); }
    int GetRaysOut() const { return static_cast<int>(m_out.size()); }
    bool IsJumpPending() const { return m_isJumpPending; }
    std::vector<ZUWeapon*> GetAllRays() const;

    const engine::MethodTable* method_table() const override;

private:
    void FireRay(ZUBaseActor* target, Vector2 from);
    // The nearest ally of `from` within reach of a jump, or null.
    ZUBaseActor* NextInReach(ZUBaseActor* from, ZUBaseActor* exclusive);
    ZUBaseActor* LeaderOfTargetSide() const;
    void EndJumps();
    void ReturnWhenDone();
    bool IsOut(const ZUWeapon* ray) const;

    ZUPoolScript<ZUWeapon> m_rangePool;
    std::vector<engine::Ref<ZUWeapon>> m_allRays;
    std::vector<engine::Ref<ZUWeapon>> m_out;
    ZUActorRef m_nextTarget;
    ZUActorRef m_attackerRays;
    bool m_isJumpPending = false;
};
