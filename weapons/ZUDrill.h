#pragma once
// ZUDrill: a straight, very fast shot that bores through the line towards
// its target. Each frame it damages the enemies whose bodies the stretch it
// flew crosses, each at most once and up to three per shot (then it goes
// back); touching its target's core, or passing its reach, ends the shot.
#include <vector>

#include "battle/ZULifeRef.h"
#include "weapons/ZUWeapon.h"

class ZUDrill : public ZUWeapon {
public:
    void SetMagic(bool magic) { isMagic = magic; }
    bool IsMagic() const { return isMagic; }
    int GetDrillNum() const { return m_drillNum; }
    Vector2 GetOffsetV() const { return m_offsetV; }

    void InitInfo(int index, IWeapon* trasher) override;
    void ResetInfo(ZUBaseActor* target, ZUBaseActor* attacker, Vector2 posStart) override;

    bool IsAlreadDrilled(const ZUBaseActor* enemy) const;
    void DrillEnemy(ZUBaseActor* enemy);
    void DispReached() { Trash(); }
    void DispDoneAttack() { Trash(); }

protected:
    void update() override;

private:
    // Drills the not yet drilled enemies of the attacker whose body circle
    // the segment from-to crosses, nearest to `from` first.
    void Attack_Enemies(Vector2 from, Vector2 to);

    Vector2 m_posStart;
    Vector2 m_offsetV;
    // By handle, not by id: a handle tells apart actors whose ids were
    // never assigned, and a reused actor is a new enemy.
    std::vector<ZUActorRef> m_drilledEnemyIdList;
    int m_drillNum = 0;
    bool isMagic = false;
    int m_maxDrillNum = 3;
    float m_reachDouble = 10000.0f;
    float m_drillSpeed = 100.0f;
};
