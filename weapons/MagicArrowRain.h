#pragma once
// MagicArrowRain: p2 arrows, one every 0.03 s (at most one a frame), each at
// a random enemy minion of the caster, falling from a random point above the
// map. Its 100 arrows are made once and pooled; a shot that finds no target
// or an empty pool fires nothing (the count still falls).
#include "weapons/ZUMagicVolley.h"

class MagicArrowRain : public ZUMagicVolley {
public:
    static constexpr int INDEX_SKILL = 11;
    static constexpr int ATK_BASE_FOR_DUNGEON = 60;
    static constexpr int ATK_BASE_FOR_PVP = 20;
    static constexpr int NUM_POOLED = 100;
    static constexpr float INTERVAL = 0.03f;
    static constexpr float ARROW_BASE_HEIGHT = 600.0f;

    MagicArrowRain() : ZUMagicVolley(INTERVAL) {}

    void InitInfo() override;
    void Run(ZUBaseActor* attacker, int param0, int param1, int param2) override;

    int GetArrowsLeft() const { return ShotsLeft(); }
    int GetAtkF() const { return AtkF(); }
    int GetAtkJ() const { return AtkJ(); }

protected:
    void Aim(ZUWeapon& arrow, ZUBaseActor* target, ZUBaseActor* caster) override;
};
