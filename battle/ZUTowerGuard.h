#pragma once
// ZUTowerGuard: the barrack. Instead of shooting (unless its template lets
// it) it keeps a number of guard minions: while fewer live it waits 4 s,
// plays "attack" and spawns one guard at the animation's "atk" event from
// the battle's pool, then places all guards on a circle of radius 90 around
// the road point closest to it. Guards engage only enemies within 700 of
// the barrack.
#include <vector>

#include "battle/IGuardTower.h"
#include "battle/ZUTower.h"

class ZUMinion;

class ZUTowerGuard : public ZUTower, public IGuardTower {
public:
    static constexpr float GAP_GUARDS = 90.0f;
    static constexpr float DELAY_SPAWN = 4.0f;
    static constexpr float REACH_COMEBACK = 700.0f;

    void SetGuards(int guardIndex, int totalNum, Vector2 posSpawn);

    void InitTowerInfo(ZUGameController* gc, Vector2 posSpawn, int currLev) override;
    Vector2 GetRoadPos() const override;
    bool IsReachLimitedOn(const ZUBaseActor* actor) const override;
    void RemoveGuard(ZUMinion* guard) override;

    // The living guards in spawn order.
    std::vector<ZUMinion*> GetGuards() const;
    int GetGuardIndex() const { return m_guardIndex; }
    int GetTotalGuards() const { return m_totalNum_guard; }

    // Timer methods (called by name).
    void Delay_SpawnRelax();
    void Delay_SpawnFinished() { m_isRelaxForSpawn = false; }

    const engine::MethodTable* method_table() const override;

protected:
    void AddStates() override;
    void UpdateState_idle() override;
    void Run_Range() override;

private:
    void UpdateState_spawnRelax();
    void StartState_spawn();
    void UpdateState_spawn();
    void Calc_LocalLogicPos();
    int LiveGuards() const;

    std::vector<engine::Ref<ZUMinion>> m_currGuards;
    int m_totalNum_guard = 0;
    int m_guardIndex = 0;
    Vector2 m_posSpawn;
    float m_delaySpawnNormal = 0.0f;
    float m_delaySpawn = DELAY_SPAWN;
    float m_reachComeback = REACH_COMEBACK;
    bool m_isRelaxForSpawn = false;
    bool m_isSpawnTimerOn = false;
    bool m_hasReservedGuard = false;
};
