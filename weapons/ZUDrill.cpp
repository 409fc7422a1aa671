/*
 * Flies along a velocity fixed in ResetInfo and damages what each frame's stretch crosses, not
 * just what its end point touches. update moves the shot, Attack_Enemies collects and orders the
 * crossed enemies, and DrillEnemy damages and records them. A hit may return the shot to its
 * owner, so the steps that follow check active_self first.
 */
#include "weapons/ZUDrill.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Time.h"

void ZUDrill::InitInfo(int index, IWeapon* trasher)
{
    ZUWeapon::InitInfo(index, trasher);
    m_drilledEnemyIdList.clear();
    m_maxDrillNum = 3;
    m_reachDouble = 10000.0f;
    m_drillSpeed = 100.0f;
}

void ZUDrill::ResetInfo(ZUBaseActor* target, ZUBaseActor* attacker, Vector2 posStart)
{
    const Vector2 aim = target ? target->GetPos_Core() : posStart;
    ZUWeapon::ResetInfo(target, attacker, posStart);
    SetBulletPos(posStart);
    // The difference is not normalised, so speed grows with distance: an aim 300 away gives 30000
    // units per second. The aim is thus reached after 1/100 s at any distance, and the shot flies
    // on beyond it.
    m_offsetV = (aim - posStart) * m_drillSpeed;
    m_posStart = posStart;
    m_drillNum = 0;
    m_drilledEnemyIdList.clear();
}

bool ZUDrill::IsAlreadDrilled(const ZUBaseActor* enemy) const
{
    return enemy && std::any_of(m_drilledEnemyIdList.begin(), m_drilledEnemyIdList.end(),
                                [enemy](const ZUActorRef& r) { return r.Get() == enemy; });
}

void ZUDrill::DrillEnemy(ZUBaseActor* enemy)
{
    if (!enemy || IsAlreadDrilled(enemy))
        return;
    m_drilledEnemyIdList.emplace_back(enemy);
    ++m_drillNum;
    enemy->ApplyDamage(m_value.m_atkF, m_value.m_atkJ, isMagic);
    if (static_cast<int>(m_drilledEnemyIdList.size()) >= m_maxDrillNum)
        Trash();
}

void ZUDrill::Attack_Enemies(Vector2 from, Vector2 to)
{
    IWeaponHost* gc = m_gc.get();
    const ZUBaseActor* attacker = m_attacker.Get();
    if (!gc || !attacker)
        return;
    const Vector2 d = to - from;
    const float len2 = d.x * d.x + d.y * d.y;
    std::vector<std::pair<float, ZUBaseActor*>> crossed;
    for (ZUBaseActor* actor : gc->Get_AllAliveActors()) {
        if (!gc->IsEnemy(attacker, actor) || IsAlreadDrilled(actor))
            continue;
        const Vector2 c = actor->GetPos() - from;
        // t is the nearest point's place along the stretch, 0 at from and 1 at to; a stretch of no
        // length tests from alone. From (0,0) to (100,0), an actor at (30,8) gives t = 0.3 and a
        // distance of 8, so a radius of 8 or more is hit.
        const float t = len2 > 0.0f ? std::clamp((c.x * d.x + c.y * d.y) / len2, 0.0f, 1.0f) : 0.0f;
        const Vector2 off = c - d * t;
        const float r = actor->GetRadius_self();
        if (off.x * off.x + off.y * off.y <= r * r)
            crossed.emplace_back(t, actor);
    }
    // The order decides who is hit when the limit is reached midway; equal t keeps the host's
    // order.
    std::stable_sort(crossed.begin(), crossed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [t, actor] : crossed) {
        if (!game_object().active_self())
            return;
        DrillEnemy(actor);
    }
}

void ZUDrill::update()
{
    ZUWeapon::update();
    if (!m_isMoving || !game_object().active_self())
        return;
    const Vector2 from = GetPos();
    const Vector2 to = from + m_offsetV * engine::delta_time();
    SetBulletPos(to);
    // Enemies on the stretch are damaged before the collision test can end the shot.
    Attack_Enemies(from, to);
    if (!game_object().active_self())
        return;
    if (DetectCollision()) {
        ToExplosion();
        return;
    }
    // Measured from the frame's start, so the frame that passes the reach is still flown and
    // attacked in full.
    const Vector2 gone = from - m_posStart;
    if (gone.x * gone.x + gone.y * gone.y > m_reachDouble * m_reachDouble)
        Trash();
}
