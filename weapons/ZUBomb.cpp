#include "weapons/ZUBomb.h"

#include <cmath>
#include <limits>

#include "engine/App.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/ResourceRegistry.h"
#include "engine/Time.h"
#include "engine/anim/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "weapons/ZUCameraShake.h"

namespace {
constexpr float kRadToDeg = 57.29577951308232f;

float FallTime(float height, float g) { return std::sqrt(2.0f * height / g); }
} // namespace

const engine::MethodTable* ZUBomb::method_table() const
{
    static const engine::MethodTable table(nullptr, {{"DestroyDropedArrow2", &ZUBomb::DestroyDropedArrow2}});
    return &table;
}

void ZUBomb::awake()
{
    if (auto* renderer = game_object().get<engine::SpriteRenderer>()) {
        m_renderer = renderer;
        m_originSprite = renderer->sprite();
    }
    m_audioSource = game_object().get<engine::AudioSource>();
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
    if (!target) {
        // Nothing to aim at: back to the owner without a shot.
        m_attacker = attacker;
        m_target = nullptr;
        m_isMoving = false;
        DestroyDropedArrow2();
        return;
    }
    const float g = m_gravity;
    const float h = m_baseHeight;
    const Vector2 aim = AimOf(*target);
    Vector2 dir = target->GetOffsetVetor2();
    const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    dir = len > 0.0f ? dir * (1.0f / len) : Vector2{};
    const float v = target->Get_CurrentSpeed();

    const float tTop = FallTime(h, g);
    const float delta = aim.y - posStart.y;
    const float tRest = delta < 0.0f ? FallTime(h - delta, g) : FallTime(delta + h, g);
    const Vector2 end = aim - dir * ((tTop + tRest) * v);
    m_supposeEndPos = end;

    ZUWeapon::ResetInfo(target, attacker, posStart);
    SetBulletPos(posStart);
    m_groundY = GroundYOf(*target, end);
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

void ZUBomb::update()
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
    if (m_upPower <= 0.0f)
        m_isDownMoving = true;
    if (m_isDownMoving && next.y <= m_groundY)
        ToDrop();
}

void ZUBomb::ToDrop()
{
    game_object().set_world_rotation(0.0f);
    if (engine::SpriteRenderer* renderer = m_renderer.get())
        renderer->set_sprite(LandedSprite());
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
    engine::tween::alpha_to(game_object(), 0.0f, FADE_TIME).on_complete_send(&game_object(), "DestroyDropedArrow2");
}

void ZUBomb::DestroyDropedArrow2() { Trash(); }

void ZUBomb::ApplyAttack()
{
    if (IWeaponHost* gc = m_gc.get()) {
        const ZUBaseActor* attacker = m_attacker.Get();
        gc->Attack_Broad_object(attacker, m_value.m_atkF, m_value.m_atkJ, attacker && attacker->IsMagicAtk(), m_pos,
                                m_radius_multiDamage, true, false);
    }
    ZUCameraShake::ShakeNormal();
}
