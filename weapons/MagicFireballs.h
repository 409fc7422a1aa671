#pragma once
// MagicFireballs: always ten fireballs, one every 0.07 s (at most one a
// frame), each dropping on a random enemy minion of the caster and leaving a
// burn of p2 tenths of a second. The ten are made once and pooled.
#include "weapons/ZUMagicVolley.h"

class MagicFireballs : public ZUMagicVolley {
public:
    static constexpr int INDEX_SKILL = 8;
    static constexpr int COUNT_BALLS = 10;
    static constexpr int ATK_BASE_FOR_DUNGEON = 50;
    static constexpr int ATK_BASE_FOR_PVP = 20;
    static constexpr float INTERVAL = 0.07f;
    static constexpr float START_Y = 1300.0f;
    static constexpr float BALL_BASE_HEIGHT = 100.0f;

    MagicFireballs() : ZUMagicVolley(INTERVAL) {}

    void InitInfo() override;
    void Run(ZUBaseActor* attacker, int param0, int param1, int param2) override;

    int GetBallsLeft() const { return ShotsLeft(); }
    float GetBurnDuration() const { return _duration; }

protected:
    void Aim(ZUWeapon& ball, ZUBaseActor* target, ZUBaseActor* caster) override;

private:
    float _duration = 0.0f;
};
