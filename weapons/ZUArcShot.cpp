/*
 * Moves a shot along an arc under its own gravity. Fly turns a start, an end and the arc's height
 * into an upward and a sideways speed, and StepFlight uses them up step by step, so Fly has to run
 * first. LeadPoint shifts the aim for a moving target, using the same fall-time formulas.
 */
#include "weapons/ZUArcShot.h"

#include <cmath>
#include <limits>

#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/anim/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace {
constexpr float kRadToDeg = 57.29577951308232f;

// The time to fall `height` under gravity g.
float FallTime(float height, float g) { return std::sqrt(2.0f * height / g); }

// The time from the top of the arc down to a point `delta` above the start.
float DescentTime(float h, float delta, float g) { return delta < 0.0f ? FallTime(h - delta, g) : FallTime(delta + h, g); }
} // namespace

void ZUArcShot::awake()
{
    if (auto* renderer = game_object().get<engine::SpriteRenderer>()) {
        m_renderer = renderer;
        // Kept so that Fly can put the original sprite back when the shot is used again.
        m_originSprite = renderer->sprite();
    }
    m_audioSource = game_object().get<engine::AudioSource>();
}

Vector2 ZUArcShot::LeadPoint(const ZUBaseActor& target, Vector2 aim, Vector2 posStart) const
{
    Vector2 dir = target.GetOffsetVetor2();
    const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    // A zero offset has no direction; the zero vector leaves the aim unshifted and avoids dividing
    // by zero.
    dir = len > 0.0f ? dir * (1.0f / len) : Vector2{};
    const float flight = FallTime(m_baseHeight, m_gravity) + DescentTime(m_baseHeight, aim.y - posStart.y, m_gravity);
    return aim - dir * (flight * target.Get_CurrentSpeed());
}

void ZUArcShot::Fly(Vector2 posStart, Vector2 end, float groundY)
{
    const float g = m_gravity;
    const float h = m_baseHeight;
    m_supposeEndPos = end;
    SetBulletPos(posStart);
    m_groundY = groundY;
    m_isDownMoving = false;

    // For an end above the start the two times swap roles. With g 400, h 200 and delta 250, tTop
    // is 1 and tDown 1.5; the shot leaves at 600, climbs 450 in 1.5 s and falls 200 in 1 s, so the
    // total stays 2.5 s.
    const float tTop = FallTime(h, g);
    const float delta = end.y - posStart.y;
    const float tDown = DescentTime(h, delta, g);
    // Landing below the start the shot rises only to the arc's height;
    // landing above, it rises enough to come down on it.
    m_upPower = delta < 0.0f ? g * tTop : g * tDown;
    const float total = tTop + tDown;
    // The total is zero when height and delta are both zero; the largest float then stands in for
    // a division by zero.
    m_offsetX = total == 0.0f ? std::numeric_limits<float>::max() : (end.x - posStart.x) * LEAD_BEYOND / total;

    HeadFromTo(posStart, posStart + Vector2{m_offsetX, m_upPower});
    if (engine::AudioSource* audio = m_audioSource.get())
        audio->play();
    if (engine::SpriteRenderer* renderer = m_renderer.get())
        renderer->set_sprite(m_originSprite);
    engine::tween::color_to(game_object(), engine::Color{1.0f, 1.0f, 1.0f, 1.0f}, 0.0f);
}

Vector2 ZUArcShot::StepFlight(float dt)
{
    m_upPower -= m_gravity * dt;
    const Vector2 old = m_pos;
    const Vector2 next{old.x + m_offsetX * dt, old.y + m_upPower * dt};
    SetBulletPos(next);
    // A rolling shot spins by its torque; any other points along its path, with 0 degrees for
    // straight up and -90 for straight right.
    if (m_isRolling)
        game_object().set_world_rotation(game_object().world_rotation() + m_torque * dt);
    else
        game_object().set_world_rotation(-std::atan2(next.x - old.x, next.y - old.y) * kRadToDeg);
    // The old position is returned so that the caller has both ends of this step.
    return old;
}
