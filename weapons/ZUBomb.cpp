/*
 * Flies a cannon shot to a fixed landing point and does all its harm there. ResetInfo computes the
 * landing point and ground height through AimOf and GroundYOf, which subclasses override; update
 * steps the arc and calls ToDrop once the shot is falling and at or below that height. ToDrop
 * stops the flight, starts the fade, blasts and shows the effect, and the end of the fade trashes
 * the bomb.
 */
#include "weapons/ZUBomb.h"

#include <cmath>

#include "engine/App.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/ResourceRegistry.h"
#include "engine/Time.h"
#include "engine/anim/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "weapons/ZUCameraShake.h"

const engine::MethodTable* ZUBomb::method_table() const
{
    static const engine::MethodTable table(nullptr, {{"DestroyDropedArrow2", &ZUBomb::DestroyDropedArrow2}});
    return &table;
}

void ZUBomb::InitInfo(int index, IWeapon* trasher)
{
    ZUWeapon::InitInfo(index, trasher);
    m_gravity = GRAVITY;
    if (!m_hit) {
        const std::string path = _hitGO.empty() ? std::string(HIT_CANNON) : _hitGO;
        if (engine::GameObject* hit = engine::app().resources().instantiate(path, &game_object())) {
            m_hit = hit->get<ZUHit>();
            hit->set_active(false);
        }
    }
}

void ZUBomb::ResetInfo(ZUBaseActor* target, ZUBaseActor* attacker, Vector2 posStart)
{
    // Must precede LeadPoint, which is given the target by reference.
    if (!target) {
        // Nothing to aim at: back to the owner without a shot.
        m_attacker = attacker;
        m_target = nullptr;
        m_isMoving = false;
        DestroyDropedArrow2();
        return;
    }
    const Vector2 end = LeadPoint(*target, AimOf(*target), posStart);
    ZUWeapon::ResetInfo(target, attacker, posStart);
    Fly(posStart, end, GroundYOf(*target, end));
}

void ZUBomb::update()
{
    ZUBase::update();
    if (!m_isMoving)
        return;
    StepFlight(engine::delta_time());
    if (m_upPower <= 0.0f)
        m_isDownMoving = true;
    // The falling test matters when the shot starts below its landing height: the height test
    // alone would land it at launch.
    if (m_isDownMoving && m_pos.y <= m_groundY)
        ToDrop();
}

void ZUBomb::ToDrop()
{
    game_object().set_world_rotation(0.0f);
    if (engine::SpriteRenderer* renderer = m_renderer.get())
        renderer->set_sprite(LandedSprite());
    // Placed before ApplyAttack, because the blast is centred on m_pos.
    SetUnderPos({m_pos.x, m_groundY});
    m_isMoving = false;
    DestroyDropedArrow();
    ApplyAttack();
    if (ZUHit* hit = m_hit.get()) {
        hit->SetBulletPos({m_pos.x, m_groundY});
        hit->game_object().set_world_rotation(0.0f);
        hit->game_object().set_active(true);
        hit->Hit(m_target.Get(), false);
    }
}

void ZUBomb::DestroyDropedArrow()
{
    // The fade itself sends the return message, so unlike the arrow's return this one needs no
    // host timer.
    engine::tween::alpha_to(game_object(), 0.0f, FADE_TIME).on_complete_send(&game_object(), "DestroyDropedArrow2");
}

void ZUBomb::DestroyDropedArrow2() { Trash(); }

void ZUBomb::ApplyAttack()
{
    // Without a host nobody is damaged, but the camera still shakes.
    if (IWeaponHost* gc = m_gc.get()) {
        const ZUBaseActor* attacker = m_attacker.Get();
        gc->Attack_Broad_object(attacker, m_value.m_atkF, m_value.m_atkJ, attacker && attacker->IsMagicAtk(), m_pos,
                                m_radius_multiDamage, true, false);
    }
    ZUCameraShake::ShakeNormal();
}
