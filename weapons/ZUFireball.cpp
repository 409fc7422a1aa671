/*
 * Throws a ball in an arc and leaves a burning area where it lands. ResetInfo solves the flight
 * once, giving the launch speeds and the landing point, and marks that point with the shadow.
 * update then moves the ball step by step until it falls to m_groundY, where ToDrop stops it,
 * starts the burn and deals the landing attack. When the burn time is over, DestroyDropedArrow
 * fades the ball and DestroyDropedArrow2 returns it to its owner.
 */
#include "weapons/ZUFireball.h"

#include <cmath>
#include <limits>

#include "battle/ZUZOrderController.h"
#include "data/Formula.h"
#include "engine/App.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ResourceRegistry.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "weapons/ZUAbility.h"
#include "weapons/ZUCameraShake.h"

namespace {
constexpr float kRadToDeg = 57.29577951308232f;

// Time to fall a height from rest, from height = g * t * t / 2. A height of 200 with g = 100 takes
// sqrt(400 / 100) = 2 s. The height must not be negative and g must be above zero.
float FallTime(float height, float g) { return std::sqrt(2.0f * height / g); }
} // namespace

const engine::MethodTable* ZUFireball::method_table() const
{
    // Both names are sent as text, by the burn timer and by the end of the fade, so the strings
    // here and there must match.
    static const engine::MethodTable table(nullptr, {{"DestroyDropedArrow", &ZUFireball::DestroyDropedArrow},
                                                     {"DestroyDropedArrow2", &ZUFireball::DestroyDropedArrow2}});
    return &table;
}

void ZUFireball::InitInfo(int index, IWeapon* trasher)
{
    ZUWeapon::InitInfo(index, trasher);
    m_gravity = GRAVITY;
    game_object().set_world_position({0.0f, 0.0f, 0.0f});
    engine::GameObject* child = _fireballGO.get();
    if (!child) {
        // A template without its flying child flies the weapon's own object.
        child = &game_object();
        _fireballGO = child;
    }
    m_renderer = child->get<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* renderer = m_renderer.get())
        m_originSprite = renderer->sprite();
    m_anim = child->get<engine::Animator>();
    m_audioSource = child->get<engine::AudioSource>();

    engine::ResourceRegistry& resources = engine::app().resources();
    // The hit object, the shadow and the particles are each created only when absent, so a
    // repeated InitInfo does not pile up children. One that cannot be created stays null, and the
    // later code skips it.
    if (!m_hit) {
        if (engine::GameObject* hit = resources.instantiate(HIT_FIREBALL, child)) {
            hit->set_local_position({0.0f, 0.0f, 0.0f});
            m_hit = hit->get<ZUHit>();
            hit->set_active(false);
        }
    }
    if (!_shadowGo) {
        if (engine::GameObject* shadow = resources.instantiate(SHADOW_FIREBALL, &game_object())) {
            _shadowGo = shadow;
            shadow->set_active(false);
        }
    }
    if (m_particlePool.GetCount() == 0) {
        for (int i = 0; i < PARTICLE_COUNT; ++i) {
            engine::GameObject* go = resources.instantiate(PARTICLE_FIREBALL, &game_object());
            ZUParticle* particle = go ? go->get<ZUParticle>() : nullptr;
            // A failed particle is left out, so the pool may hold fewer than PARTICLE_COUNT.
            if (!particle)
                continue;
            particle->InitInfo(this, m_gc.get());
            m_particlePool.AddItemsToPool(go, particle);
        }
    }
}

void ZUFireball::PlaceFireball(Vector2 pos, float z)
{
    // The flight is computed from m_firePos and not read back from the child, so it goes on
    // unchanged if the child is gone.
    m_firePos = pos;
    if (engine::GameObject* child = _fireballGO.get())
        child->set_world_position({pos.x, pos.y, z});
}

void ZUFireball::ResetInfo(ZUBaseActor* target, ZUBaseActor* attacker, Vector2 posStart)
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
    const Vector2 aim = target->GetPos_Core();
    Vector2 dir = target->GetOffsetVetor2();
    const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    dir = len > 0.0f ? dir * (1.0f / len) : Vector2{};
    const float v = target->Get_CurrentSpeed();

    const float tTop = FallTime(h, g);
    const float delta = aim.y - posStart.y;
    // The top of the arc lies h above the higher of start and aim. A lower aim means climbing h
    // and falling h - delta; a higher one means climbing delta + h and falling h. With h = 100, g
    // = 200 and an aim 300 lower, tTop is 1 s and tRest is sqrt(800 / 200) = 2 s, so the target's
    // movement is taken over 3 s.
    const float tRest = delta < 0.0f ? FallTime(h - delta, g) : FallTime(delta + h, g);
    const Vector2 lead = aim - dir * ((tTop + tRest) * v);
    const float rx = engine::rng().range_float(-SCATTER, SCATTER);
    const float ry = engine::rng().range_float(-SCATTER, SCATTER);
    const Vector2 end = lead + Vector2{rx, ry};
    // The ground line comes from the target's position, while the arc is timed for its core. It
    // takes the same vertical scatter as the end point, and update lands the ball on it.
    m_groundY = target->GetPos().y + ry;
    m_supposeEndPos = {end.x, m_groundY};

    ZUWeapon::ResetInfo(target, attacker, posStart);
    PlaceFireball(posStart, ZUZOrderController::GetZOrderForBullet(posStart));
    m_isDownMoving = false;

    // The shift for movement and the scatter have changed the end height, so the time is solved
    // again. The launch speed is g times the climbing time, which is tTop for a lower end and t2
    // for a higher one: climbing for 1 s with g = 200 needs 200.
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
    // Horizontal speed is constant: distance over flight time, scaled by LEAD_BEYOND. A zero
    // flight time, with nothing to climb or fall, would divide by zero.
    m_offsetX = total == 0.0f ? std::numeric_limits<float>::max() : (end.x - posStart.x) * LEAD_BEYOND / total;

    if (engine::GameObject* child = _fireballGO.get())
        child->set_world_rotation(Formula::GetRotFromVectors(posStart, posStart + Vector2{m_offsetX, m_upPower}));
    if (engine::AudioSource* audio = m_audioSource.get())
        audio->play();
    // A reused ball still has the sprite set by ToDrop and the transparency left by its fade, so
    // both are put back.
    if (engine::SpriteRenderer* renderer = m_renderer.get())
        renderer->set_sprite(m_originSprite);
    engine::tween::color_to(game_object(), engine::Color{1.0f, 1.0f, 1.0f, 1.0f}, 0.0f);
    if (engine::Animator* anim = m_anim.get())
        anim->set_trigger(TRIGGER_FLY);
    if (engine::GameObject* shadow = _shadowGo.get()) {
        shadow->set_active(true);
        shadow->set_world_position(
            {m_supposeEndPos.x, m_supposeEndPos.y, ZUZOrderController::GetZOrderForUnder(m_supposeEndPos)});
    }
}

void ZUFireball::update()
{
    ZUBase::update();
    if (!m_isMoving)
        return;
    const float dt = engine::delta_time();
    const Vector2 from = m_firePos;
    // Gravity acts before the move, so a step uses the speed at the end of the frame: 200 with g =
    // 200 and dt = 0.1 becomes 180 and lifts the ball by 18.
    m_upPower -= m_gravity * dt;
    const Vector2 next{from.x + m_offsetX * dt, from.y + m_upPower * dt};
    PlaceFireball(next, ZUZOrderController::GetZOrderForBullet(next));
    if (engine::GameObject* child = _fireballGO.get()) {
        // Without rolling, the ball points along its last step. atan2 gets x first, so the angle
        // counts from straight up: a vertical climb gives 0 and flight to the right gives -90.
        if (m_isRolling)
            child->set_world_rotation(child->world_rotation() + m_torque * dt);
        else
            child->set_world_rotation(-std::atan2(next.x - from.x, next.y - from.y) * kRadToDeg);
    }
    if (m_upPower <= 0.0f)
        m_isDownMoving = true;
    // A ball thrown at a higher target starts below the ground line, so the line counts only once
    // the ball is falling; otherwise it would land in its first frame.
    if (m_isDownMoving && next.y <= m_groundY) {
        ToDrop();
        return;
    }

    if (m_elapseTime > DELAY_PARTICLE) {
        // An empty pool thins the trail out until a particle returns.
        if (ZUParticle* particle = m_particlePool.ReuseItem()) {
            particle->game_object().set_active(true);
            particle->Reset(m_firePos);
        }
        // Also reset when the pool was empty, so the next attempt waits the full delay again.
        m_elapseTime = 0.0f;
    }
    m_elapseTime += dt;
}

void ZUFireball::ToDrop()
{
    if (engine::GameObject* child = _fireballGO.get())
        child->set_world_rotation(0.0f);
    if (engine::Animator* anim = m_anim.get())
        anim->set_trigger(TRIGGER_BURN);
    if (engine::SpriteRenderer* renderer = m_renderer.get())
        renderer->set_sprite("");
    // The last step usually ends below the line, so the ball is set onto it. This comes before the
    // burn and the attack because both are centred on m_firePos.
    const Vector2 landed{m_firePos.x, m_groundY};
    PlaceFireball(landed, ZUZOrderController::GetZOrderForUnder(landed));
    m_isMoving = false;
    BurnNow();
    ApplyAttack();
    if (ZUHit* hit = m_hit.get()) {
        hit->SetBulletPos(landed);
        hit->game_object().set_active(true);
        hit->Hit(m_target.Get(), false);
    }
}

void ZUFireball::BurnNow()
{
    IWeaponHost* gc = m_gc.get();
    ZUBaseActor* attacker = m_attacker.Get();
    // A dead or missing attacker leaves no burning area, but the timer below still starts so that
    // the ball gets returned.
    if (gc && attacker && attacker->IsAlive()) {
        if (ZUAbility* ability = gc->ReuseAbility()) {
            ZUDouble quarter(m_value.m_atkF, m_value.m_atkJ);
            // Times 250 and one unit of 1000 down is a quarter: 8 becomes 2000 and then 2. The
            // applier adds a DAMAGE value to the damage per second.
            quarter.Multiple(250);
            quarter.ShiftUnitDown(1);
            ability->Reset_Ability(gc, attacker, gc->GetAbilityId(),
                                   ZUEffectData(Defs::TYPE_EFFECT::DAMAGE, quarter, BURN_EFFECT_TIME));
            ability->RunAbility_Area(m_target.Get(), false, m_firePos, BURN_RADIUS, m_timeBurn);
        }
    }
    // The same m_timeBurn is given to the area, so the fade begins as the burn runs out.
    if (gc)
        gc->Start_Timer(&game_object(), "DestroyDropedArrow", m_timeBurn);
    else
        DestroyDropedArrow();
}

void ZUFireball::DestroyDropedArrow()
{
    // The return waits for the fade to complete, so the ball does not vanish while still visible.
    engine::tween::alpha_to(game_object(), 0.0f, FADE_TIME).on_complete_send(&game_object(), "DestroyDropedArrow2");
}

// Called at the end of the fade, and directly by ResetInfo when there is no target. The shadow is
// a separate object switched on for each shot, so it is hidden here before the ball is returned.
void ZUFireball::DestroyDropedArrow2()
{
    if (engine::GameObject* shadow = _shadowGo.get())
        shadow->set_active(false);
    Trash();
}

void ZUFireball::ApplyAttack()
{
    if (IWeaponHost* gc = m_gc.get()) {
        // The attacker may be gone by the time the ball lands; null is then passed on and the
        // attack counts as not magic.
        const ZUBaseActor* attacker = m_attacker.Get();
        gc->Attack_Broad_object(attacker, m_value.m_atkF, m_value.m_atkJ, attacker && attacker->IsMagicAtk(),
                                m_firePos, m_radius_multiDamage, true, true);
    }
    ZUCameraShake::ShakeNormal();
}

void ZUFireball::TrashParticle(ZUParticle* particle)
{
    // Makes the particle available again to the trail in update.
    m_particlePool.TrashItem(&particle->game_object(), particle);
}
