#include "weapons/ZUArrow.h"

#include <cmath>
#include <limits>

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

namespace {
constexpr float kRadToDeg = 57.29577951308232f;

// The time to fall `height` under gravity g.
float FallTime(float height, float g) { return std::sqrt(2.0f * height / g); }
} // namespace

const engine::MethodTable* ZUArrow::method_table() const
{
    static const engine::MethodTable table(nullptr, {{"DestroyDropedArrow2", &ZUArrow::DestroyDropedArrow2}});
    return &table;
}

void ZUArrow::awake()
{
    if (auto* renderer = game_object().get<engine::SpriteRenderer>()) {
        m_renderer = renderer;
        m_originSprite = renderer->sprite();
    }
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
    ZUWeapon::ResetInfo(target, attacker, posStart);
    Launch(posStart);
}

void ZUArrow::Launch(Vector2 posStart)
{
    ZUBaseActor* target = m_target.Get();
    const float g = m_gravity;
    const float h = m_baseHeight;
    const Vector2 aim = target->GetPos_Core();
    Vector2 dir = target->GetOffsetVetor2();
    float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    dir = len > 0.0f ? dir * (1.0f / len) : Vector2{};
    const float v = target->Get_CurrentSpeed();

    const float tTop = FallTime(h, g);
    const float delta = aim.y - posStart.y;
    const float tRest = delta < 0.0f ? FallTime(h - delta, g) : FallTime(delta + h, g);
    const float flight = tTop + tRest;
    Vector2 end = aim - dir * (flight * v);

    if (_isMiss) {
        for (float* coord : {&end.x, &end.y}) {
            float r = engine::rng().range_float(MISS_MIN, _isMissRadius);
            float s = engine::rng().range_float(-1.0f, 1.0f);
            *coord += s > 0.0f ? -r : r;
        }
    }

    m_supposeEndPos = end;
    SetBulletPos(posStart);
    m_groundY = target->GetPos().y;
    m_isDownMoving = false;

    const float delta2 = end.y - posStart.y;
    float t2;
    if (delta2 < 0.0f) {
        t2 = FallTime(h - delta2, g);
        m_upPower = g * tTop;
    } else {
        t2 = FallTime(delta2 + h, g);
        m_upPower = g * t2;
    }
    const float total = tTop + t2;
    m_offsetX = total == 0.0f ? std::numeric_limits<float>::max() : (end.x - posStart.x) * LEAD_BEYOND / total;

    HeadFromTo(posStart, posStart + Vector2{m_offsetX, m_upPower});
    if (engine::AudioSource* audio = m_audioSource.get())
        audio->play();
    if (engine::SpriteRenderer* renderer = m_renderer.get())
        renderer->set_sprite(m_originSprite);
    engine::tween::color_to(game_object(), engine::Color{1.0f, 1.0f, 1.0f, 1.0f}, 0.0f);
}

void ZUArrow::update()
{
    ZUBase::update();
    if (!m_isMoving)
        return;
    const float dt = engine::delta_time();
    m_upPower -= m_gravity * dt;
    const Vector2 old = m_pos;
    const Vector2 next{old.x + m_offsetX * dt, old.y + m_upPower * dt};
    SetBulletPos(next);
    if (m_isRolling)
        game_object().set_world_rotation(game_object().world_rotation() + m_torque * dt);
    else
        game_object().set_world_rotation(-std::atan2(next.x - old.x, next.y - old.y) * kRadToDeg);

    if (!m_isDownMoving) {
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
    if (next.y <= m_groundY)
        ToDrop();
}

bool ZUArrow::DetectCollision()
{
    if (_isMiss)
        return false;
    const ZUBaseActor* target = m_target.Get();
    if (!target || !target->IsAlive() || target->isCloaking())
        return false;
    const ZUCoreST t = target->GetCoreSt();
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
    ZUBaseActor* attacker = m_attacker.Get();
    gc->Attack_Direct(attacker, m_target.Get(), m_value.m_atkF, m_value.m_atkJ, attacker && attacker->IsMagicAtk());
}
