/*
 * Fills the pool with ten balls, starts a full volley per cast, and gives each ball its height,
 * burn time and start point as it is aimed.
 */
#include "weapons/MagicFireballs.h"

#include "weapons/ZUFireball.h"

void MagicFireballs::InitInfo() { FillPool(INDEX_SKILL, COUNT_BALLS); }

void MagicFireballs::Run(ZUBaseActor* attacker, int param0, int param1, int param2)
{
    int atkF = 0;
    int atkJ = 0;
    GetAttackValue(GetHost(), attacker, param0, param1, ATK_BASE_FOR_DUNGEON, ATK_BASE_FOR_PVP, atkF, atkJ);
    // Always ten: p2 is the burn here, not a count.
    StartVolley(attacker, COUNT_BALLS, atkF, atkJ);
    // A param2 of 25 gives a burn of 2.5 seconds, kept here because Aim reads it for each ball.
    _duration = static_cast<float>(param2) * 0.1f;
}

void MagicFireballs::Aim(ZUWeapon& ball, ZUBaseActor* target, ZUBaseActor* caster)
{
    if (auto* fireball = dynamic_cast<ZUFireball*>(&ball)) {
        fireball->SetBaseHeight(BALL_BASE_HEIGHT);
        fireball->SetBurnDuration(_duration);
    }
    ball.ResetInfo(target, caster, Vector2{target->GetPos().x, START_Y});
}
