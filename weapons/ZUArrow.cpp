/*
 * Carries one arrow from launch to return. ResetInfo takes the target and Launch aims the arc;
 * update then steps it each frame, testing nothing while the arrow rises and, once it falls, the
 * target first and the ground second. A hit runs ToExplosion, ApplyAttack and the hit effect, a
 * fall to the ground runs ToDrop, and both clear m_isMoving. Either way DestroyDropedArrow2
 * trashes the arrow after RETURN_DELAY, or at once when there is no host to run the timer.
 */
#include "weapons/ZUArrow.h"

#include <cmath>

#include "data/Formula.h"
#include "engine/App.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ResourceRegistry.h"
#include "engine/Time.h"
#include "engine/anim/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "weapons/ZUHit.h"

const engine::MethodTable* ZUArrow::method_table() const
{
    // The key must stay equal to the string given to Start_Timer below, since the delayed return
    // is looked up by that name.
    static const engine::MethodTable table(nullptr, {{"DestroyDropedArrow2", &ZUArrow::DestroyDropedArrow2}});
    return &table;
}

void ZUArrow::InitInfo(int index, IWeapon* trasher)
{
    ZUWeapon::InitInfo(index, trasher);
    m_gravity = GRAVITY;
    m_baseHeight += engine::rng().range_float(-10.0f, 20.0f);
    if (!m_hit) {
        engine::GameObject* hit = engine::app().resources().instantiate(HIT_EFFECT, &game_object());
        if (hit) {
            m_hit = hit->get<ZUHit>();
            hit->set_active(false);
        }
    }
    m_audioSource = game_object().get<engine::AudioSource>();
}

void ZUArrow::willMiss(bool isMiss, float radius)
{
    _isMiss = isMiss;
    _isMissRadius = radius;
}

void ZUArrow::ResetInfo(ZUBaseActor* target, ZUBaseActor* attacker, Vector2 posStart)
{
    if (!target) {
        // Nothing to aim at: back to the owner without a shot.
        m_attacker = attacker;
        m_target = nullptr;
        m_isMoving = false;
        DestroyDropedArrow2();
        return;
    }
    // The base reset has to come first, because Launch reads m_target and dereferences it without
    // a check.
    ZUWeapon::ResetInfo(target, attacker, posStart);
    Launch(posStart);
}

void ZUArrow::Launch(Vector2 posStart)
{
    ZUBaseActor* target = m_target.Get();
    Vector2 end = LeadPoint(*target, target->GetPos_Core(), posStart);
    if (_isMiss) {
        // Each axis draws its own distance and sign: with a radius of 30, r = 25 and s = 0.4 move
        // that coordinate by -25. The drop line passed to Fly stays the target's ground, whatever
        // the y offset.
        for (float* coord : {&end.x, &end.y}) {
            float r = engine::rng().range_float(MISS_MIN, _isMissRadius);
            float s = engine::rng().range_float(-1.0f, 1.0f);
            *coord += s > 0.0f ? -r : r;
        }
    }
    Fly(posStart, end, target->GetPos().y);
}

void ZUArrow::update()
{
    ZUBase::update();
    if (!m_isMoving)
        return;
    const Vector2 old = StepFlight(engine::delta_time());

    if (!m_isDownMoving) {
        // Still rising: without this return, an arrow shot from below the target's ground line
        // would drop in its first frame.
        if (m_upPower > 0.0f)
            return;
        m_isDownMoving = true;
    }
    if (DetectCollision()) {
        m_isMoving = false;
        ToExplosion();
        ApplyAttack();
        if (ZUHit* hit = m_hit.get()) {
            hit->SetBulletPos(old);
            // Shown upright, not turned with the arrow it belongs to.
            hit->game_object().set_world_rotation(0.0f);
            hit->game_object().set_active(true);
            hit->Hit(m_target.Get(), true);
        }
        return;
    }
    if (m_pos.y <= m_groundY)
        ToDrop();
}

bool ZUArrow::DetectCollision()
{
    if (_isMiss)
        return false;
    const ZUBaseActor* target = m_target.Get();
    // Asked anew on each falling frame, so a target that dies or cloaks in mid-flight lets the
    // arrow pass on to the ground.
    if (!target || !target->IsAlive() || target->isCloaking())
        return false;
    const ZUCoreST t = target->GetCoreSt();
    // With the core at y 100, an arrow at 80 is tested as if at 100, while one at 130 keeps its
    // gap of 30. An arrow that fell past the core between two frames can therefore still hit.
    const ZUCoreST a = GetCoreSt();
    // At or below the core's height only the horizontal gap counts.
    const float y = std::max(a.pos.y, t.pos.y);
    return Formula::OverlapCircle_inCircle(t.pos, t.radius, {a.pos.x, y}, a.radius);
}

void ZUArrow::ToDrop()
{
    if (m_isRolling)
        game_object().set_world_rotation(0.0f);
    SetGroundPos({m_pos.x, m_groundY});
    if (engine::SpriteRenderer* renderer = m_renderer.get())
        renderer->set_sprite(m_decalGround);
    m_isMoving = false;
    DestroyDropedArrow();
}

void ZUArrow::ToExplosion()
{
    if (engine::SpriteRenderer* renderer = m_renderer.get())
        renderer->set_sprite("");
    if (IWeaponHost* gc = m_gc.get())
        gc->Start_Timer(&game_object(), "DestroyDropedArrow2", RETURN_DELAY);
    else
        DestroyDropedArrow2();
}

void ZUArrow::DestroyDropedArrow()
{
    engine::tween::alpha_to(game_object(), 0.0f, RETURN_DELAY);
    if (IWeaponHost* gc = m_gc.get())
        gc->Start_Timer(&game_object(), "DestroyDropedArrow2", RETURN_DELAY);
    else
        DestroyDropedArrow2();
}

void ZUArrow::DestroyDropedArrow2() { Trash(); }

void ZUArrow::ApplyAttack()
{
    IWeaponHost* gc = m_gc.get();
    if (!gc)
        return;
    // The attacker may be gone by now; the hit then counts as not magic.
    ZUBaseActor* attacker = m_attacker.Get();
    gc->Attack_Direct(attacker, m_target.Get(), m_value.m_atkF, m_value.m_atkJ, attacker && attacker->IsMagicAtk());
}
