#pragma once
// MagicFireballs: always ten fireballs, one every 0.07 s (at most one a
// frame), each dropping on a random enemy minion of the caster and leaving a
// burn of p2 tenths of a second. The ten are made once and pooled.
#include "battle/ZULifeRef.h"
#include "battle/ZUPoolScript.h"
#include "weapons/IWeapon.h"
#include "weapons/ZUMagicSpell.h"
#include "weapons/ZUWeapon.h"

class MagicFireballs : public ZUMagicSpell, public IWeapon {
public:
    static constexpr int INDEX_SKILL = 8;
    static constexpr int COUNT_BALLS = 10;
    static constexpr int ATK_BASE_FOR_DUNGEON = 50;
    static constexpr int ATK_BASE_FOR_PVP = 20;
    static constexpr float INTERVAL = 0.07f;
    static constexpr float START_Y = 1300.0f;
    static constexpr float BALL_BASE_HEIGHT = 100.0f;

    void InitInfo() override;
    void Run(ZUBaseActor* attacker, int param0, int param1, int param2) override;
    void TrashRangeWeapon(ZUWeapon* range) override;

    bool IsMagicing() const { return _isMagicing; }
    int GetBallsLeft() const { return _numArrow; }
    int GetPoolCount() const { return m_rangePool.GetCount(); }
    float GetBurnDuration() const { return _duration; }

protected:
    void update() override;

private:
    void Fire();

    ZUPoolScript<ZUWeapon> m_rangePool;
    int _numArrow = 0;
    bool _isMagicing = false;
    ZUActorRef _attacker;
    int _atkF = 0;
    int _atkJ = 0;
    float _duration = 0.0f;
    float _elapse = 0.0f;
};
