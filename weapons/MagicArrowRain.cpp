/*
 * Fills the arrow pool, starts a volley of param2 shots for each cast, and gives each arrow a
 * starting point that ignores where its target stands.
 */
#include "weapons/MagicArrowRain.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "weapons/ZUArrow.h"

void MagicArrowRain::InitInfo()
{
    SetShotsLeft(NUM_POOLED);
    FillPool(INDEX_SKILL, NUM_POOLED);
}

void MagicArrowRain::Run(ZUBaseActor* attacker, int param0, int param1, int param2)
{
    int atkF = 0;
    int atkJ = 0;
    GetAttackValue(GetHost(), attacker, param0, param1, ATK_BASE_FOR_DUNGEON, ATK_BASE_FOR_PVP, atkF, atkJ);
    StartVolley(attacker, param2, atkF, atkJ);
    game_object().set_active(true);
}

void MagicArrowRain::Aim(ZUWeapon& arrow, ZUBaseActor* target, ZUBaseActor* caster)
{
    if (auto* asArrow = dynamic_cast<ZUArrow*>(&arrow))
        asArrow->SetBaseHeight(ARROW_BASE_HEIGHT);
    // x is drawn before y from the shared generator; swapping the two draws changes the points
    // that a given random sequence yields.
    const float x = engine::rng().range_float(-1000.0f, 1000.0f);
    const float y = engine::rng().range_float(-2000.0f, -1200.0f);
    arrow.ResetInfo(target, caster, Vector2{x, y});
}
