/*
 * Moves a meteor from above its start to a fixed end point and carries out the landing. ResetInfo
 * sets the flight up and update advances it; on arrival update shows the explosion, deals the
 * damage and starts the delayed return. m_isMoving stays true during that wait, and _isOverlaped
 * keeps the landing from running twice.
 */
#include "weapons/ZUMeteo.h"

#include <cmath>

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/ResourceRegistry.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "weapons/ZUCameraShake.h"

const engine::MethodTable* ZUMeteo::method_table() const
{
    // Start_Timer names its method by text, so the key here must match the string passed there.
    static const engine::MethodTable table(nullptr, {{"DestroyDropedArrow2", &ZUMeteo::DestroyDropedArrow2},
                                                     {"Delay_bolt", &ZUMeteo::Delay_bolt}});
    return &table;
}

void ZUMeteo::InitInfo(int index, IWeapon* trasher)
{
    ZUWeapon::InitInfo(index, trasher);
    // A repeated InitInfo keeps the explosion it already has.
    if (m_hit || m_hitGO.empty())
        return;
    IWeaponHost* gc = m_gc.get();
    engine::GameObject* root = gc ? gc->GetAllObjectsRoot() : nullptr;
    if (engine::GameObject* hit = engine::app().resources().instantiate(m_hitGO, root)) {
        m_hit = hit->get<ZUHit>();
        hit->set_active(false);
    }
}

void ZUMeteo::ResetInfo(ZUBaseActor* target, ZUBaseActor* attacker, Vector2 posStart)
{
    const Vector2 start{posStart.x, posStart.y + FALL_HEIGHT};
    SetBulletPos(start);
    m_attacker = attacker;
    m_target = target;
    _isOverlaped = false;
    if (!target) {
        // Nothing to fall on: back to the owner without a shot.
        m_isMoving = false;
        Trash();
        return;
    }
    m_posEnd = target->GetPos();
    if (!m_fixRotate)
        HeadFromTo(start, m_posEnd);
    m_isMoving = true;
    // Undoes the zero alpha left by the last landing; without it a reused meteor would fall
    // unseen.
    engine::tween::color_to(game_object(), engine::Color{1.0f, 1.0f, 1.0f, 1.0f}, 0.0f);
}

void ZUMeteo::update()
{
    ZUBase::update();
    if (!m_isMoving)
        return;
    const Vector2 from = m_pos;
    if (!m_fixRotate)
        HeadFromTo(from, m_posEnd);
    const float step = m_speed * engine::delta_time();
    if (_isOverlaped) {
        SetBulletPos(m_posEnd);
        return;
    }
    const Vector2 d = m_posEnd - from;
    const float d2 = d.x * d.x + d.y * d.y;
    // Squares are compared, so the root is taken just for a real move. At speed 600 and a 0.02 s
    // frame the step is 12: a distance of 10 lands (100 < 144), one of 20 moves on.
    if (d2 < step * step) {
        _isOverlaped = true;
        ToExplosion();
        ApplyAttack();
        DestroyDropedArrow();
        return;
    }
    SetBulletPos(from + d * (step / std::sqrt(d2)));
}

void ZUMeteo::ToExplosion()
{
    if (ZUHit* hit = m_hit.get()) {
        hit->game_object().set_active(true);
        hit->SetBulletPos(m_posEnd);
        hit->Hit(m_target.Get(), false);
    }
}

void ZUMeteo::ApplyAttack()
{
    if (IWeaponHost* gc = m_gc.get()) {
        const ZUBaseActor* attacker = m_attacker.Get();
        // A lost attacker is passed as null, and the blast then counts as non-magic.
        gc->Attack_Broad_object(attacker, m_value.m_atkF, m_value.m_atkJ, attacker && attacker->IsMagicAtk(), m_pos,
                                m_radius_multiDamage, true, false);
    }
    ZUCameraShake::ShakeNormal();
}

void ZUMeteo::DestroyDropedArrow()
{
    engine::tween::alpha_to(game_object(), 0.0f, 0.0f);
    // Without a battle there is no timer to wait on, so the return happens at once.
    if (IWeaponHost* gc = m_gc.get())
        gc->Start_Timer(&game_object(), "DestroyDropedArrow2", RETURN_DELAY);
    else
        DestroyDropedArrow2();
}

void ZUMeteo::DestroyDropedArrow2()
{
    m_isMoving = false;
    Trash();
    // The explosion is not a child of the meteor, so it has to be hidden separately.
    if (ZUHit* hit = m_hit.get())
        hit->game_object().set_active(false);
}

void ZUMeteo::Delay_bolt()
{
    m_isMoving = false;
    Trash();
}
