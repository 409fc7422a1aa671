/*
 * Drives the rain from two clocks, one for the whole duration and one for the gap between shots,
 * then deals the area hit at m_posTarget.
 */
#include "weapons/ZUMageRain.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"

const ZUZoneRule ZUMageRain::RULE = {
    .followsAttacker = false,
    .isAttackRadius = false,
    .needsMinionAttacker = false,
    .needsMinionTarget = false,
    .effects = {},
};

void ZUMageRain::UpdateZone()
{
    const float dt = engine::delta_time();
    _elapsedTime += dt;
    _elapsedShotTime += dt;
    if (m_duration < _elapsedTime) {
        ToExplosion();
        ApplyAttack();
        m_isMoving = false;
        return;
    }
    if (_elapsedShotTime <= intervalShot)
        return;
    if (ZUMageShot* shot = m_rangePool.ReuseItem()) {
        const float x = m_posTarget.x + static_cast<float>(engine::rng().range_int(-SPREAD_X, SPREAD_X));
        const float y = m_posTarget.y + static_cast<float>(engine::rng().range_int(-SPREAD_Y, SPREAD_Y));
        shot->game_object().set_active(true);
        shot->game_object().set_local_position({x, y, 0.0f});
        shot->Shot();
    }
    // Restarts even when ReuseItem gave no shot, so the next try waits a full interval instead of
    // coming every frame.
    _elapsedShotTime = 0.0f;
}

void ZUMageRain::ApplyAttack()
{
    IWeaponHost* gc = m_gc.get();
    if (!gc)
        return;
    // A missing attacker does not cancel the hit; it is passed on as null and counts as non-magic.
    ZUBaseActor* attacker = m_attacker.Get();
    gc->Attack_Broad_object(attacker, m_value.m_atkF, m_value.m_atkJ, attacker && attacker->IsMagicAtk(), m_posTarget,
                            _radiusZone, true, false);
}
