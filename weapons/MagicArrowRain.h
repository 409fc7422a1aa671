#pragma once
// MagicArrowRain: p2 arrows, one every 0.03 s (at most one a frame), each at
// a random enemy minion of the caster, falling from a random point above the
// map. Its 100 arrows are made once and pooled; a shot that finds no target
// or an empty pool fires nothing (the count still falls).
#include "battle/ZULifeRef.h"
#include "battle/ZUPoolScript.h"
#include "weapons/IWeapon.h"
#include "weapons/ZUMagicSpell.h"
#include "weapons/ZUWeapon.h"

class MagicArrowRain : public ZUMagicSpell, public IWeapon {
public:
    static constexpr int INDEX_SKILL = 11;
    static constexpr int ATK_BASE_FOR_DUNGEON = 60;
    static constexpr int ATK_BASE_FOR_PVP = 20;
    static constexpr int NUM_POOLED = 100;
    static constexpr float INTERVAL = 0.03f;
    static constexpr float ARROW_BASE_HEIGHT = 600.0f;

    void InitInfo() override;
    void Run(ZUBaseActor* attacker, int param0, int param1, int param2) override;
    void TrashRangeWeapon(ZUWeapon* range) override;

    bool IsMagicing() const { return _isMagicing; }
    int GetArrowsLeft() const { return _numArror; }
    int GetPoolCount() const { return m_rangePool.GetCount(); }
    int GetAtkF() const { return _atkF; }
    int GetAtkJ() const { return _atkJ; }

protected:
    void update() override;

private:
    void Fire();

    ZUPoolScript<ZUWeapon> m_rangePool;
    int _numArror = 0;
    int _atkF = 0;
    int _atkJ = 0;
    bool _isMagicing = false;
    ZUActorRef _attacker;
    float _elapse = 0.0f;
};
