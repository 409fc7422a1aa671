#pragma once
// ZUFireball: a fire shot on an arrow's arc (gravity 800) with a trail of
// particles. It is aimed at its target's lead point scattered by up to 40 in
// each axis, shows its shadow where it will land, and on landing blasts the
// enemies within m_radius_multiDamage (never a leader) and leaves a burning
// patch (radius 30, m_timeBurn seconds) that gives every enemy minion in it
// a quarter of the attack per second. Then it fades over 1.5 s and returns.
//
// The weapon object stays at the world origin; its child _fireballGO flies.
// The trail's 15 particles, the shadow and the explosion are made once.
//
// Template fields: m_isRolling, m_decalGround (not drawn), m_radius_multiDamage.
#include <string>

#include "battle/ZUPoolScript.h"
#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "weapons/IReuserParticle.h"
#include "weapons/ZUHit.h"
#include "weapons/ZUParticle.h"
#include "weapons/ZUWeapon.h"

namespace engine {
class Animator;
class AudioSource;
class SpriteRenderer;
}

class ZUFireball : public ZUWeapon, public IReuserParticle {
public:
    static constexpr float BASE_HEIGHT = 60.0f;
    static constexpr float TORQUE = 800.0f;
    static constexpr float GRAVITY = 800.0f;
    static constexpr float LEAD_BEYOND = 1.025f;
    static constexpr float SCATTER = 40.0f;
    static constexpr float TIME_BURN = 4.0f;
    static constexpr float BURN_RADIUS = 30.0f;
    static constexpr float BURN_EFFECT_TIME = 1.0f;
    static constexpr float FADE_TIME = 1.5f;
    static constexpr float DELAY_PARTICLE = 0.05f;
    static constexpr int PARTICLE_COUNT = 15;
    static constexpr const char* TRIGGER_FLY = "fly";
    static constexpr const char* TRIGGER_BURN = "burn";
    static constexpr const char* HIT_FIREBALL = "hit_effect/hit_fireball";
    static constexpr const char* SHADOW_FIREBALL = "hit_effect/shadow_fireball";
    static constexpr const char* PARTICLE_FIREBALL = "hit_effect/particle_fireball";

    void InitInfo(int index, IWeapon* trasher) override;
    void ResetInfo(ZUBaseActor* target, ZUBaseActor* attacker, Vector2 posStart) override;
    void ApplyAttack() override;
    void TrashParticle(ZUParticle* particle) override;

    void SetBurnDuration(float dur) { m_timeBurn = dur; }
    void SetBaseHeight(float h) { m_baseHeight = h; }
    void DestroyDropedArrow();
    void DestroyDropedArrow2();

    // Template fields.
    void SetFireballGO(engine::GameObject* child) { _fireballGO = child; }
    void SetRolling(bool rolling) { m_isRolling = rolling; }
    void SetDecalGround(std::string sprite) { m_decalGround = std::move(sprite); }
    void SetRadius(float radius) { m_radius_multiDamage = radius; }

    engine::GameObject* GetFireballGO() const { return _fireballGO.get(); }
    Vector2 GetFireballPos() const { return m_firePos; }
    Vector2 GetSupposeEndPos() const { return m_supposeEndPos; }
    float GetGroundY() const { return m_groundY; }
    float GetTimeBurn() const { return m_timeBurn; }
    int GetFreeParticleCount() const { return m_particlePool.GetCount(); }
    engine::GameObject* GetShadow() const { return _shadowGo.get(); }
    ZUHit* GetHit() const { return m_hit.get(); }

    const engine::MethodTable* method_table() const override;

protected:
    void update() override;
    void ToDrop();
    void BurnNow();
    // Moves the flying child (world = local: the weapon sits at the origin).
    void PlaceFireball(Vector2 pos, float z);

    engine::Ref<engine::SpriteRenderer> m_renderer;
    std::string m_decalGround;
    engine::Ref<engine::GameObject> _fireballGO;
    std::string m_originSprite;
    engine::Ref<engine::Animator> m_anim;
    engine::Ref<engine::AudioSource> m_audioSource;
    bool m_isRolling = false;
    float m_baseHeight = BASE_HEIGHT;
    float m_torque = TORQUE;
    float m_gravity = GRAVITY;
    float m_groundY = 0.0f;
    float m_upPower = 0.0f;
    float m_offsetX = 0.0f;
    bool m_isDownMoving = false;
    Vector2 m_supposeEndPos;
    Vector2 m_firePos;
    engine::Ref<ZUHit> m_hit;
    engine::Ref<engine::GameObject> _shadowGo;
    float m_radius_multiDamage = 0.0f;
    float m_timeBurn = TIME_BURN;
    ZUPoolScript<ZUParticle> m_particlePool;
    float m_elapseTime = 0.0f;
};
