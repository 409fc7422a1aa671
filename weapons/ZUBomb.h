#pragma once
// ZUBomb: the cannon shot. It flies an arrow's arc (no miss, no random
// height) to where its target will stand, never hits in flight, and lands at
// the aim's own height: blast on every enemy within m_radius_multiDamage
// (leaders included), camera shake, a ground mark, the explosion effect left
// where it landed, and a 2.0 s fade whose end returns it.
//
// Template fields: m_isRolling, m_decalGround, m_radius_multiDamage, _hitGO
// (the explosion's template; empty means "hit_effect/hit_cannon_4").
#include <string>

#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "weapons/ZUHit.h"
#include "weapons/ZUWeapon.h"

namespace engine {
class SpriteRenderer;
class AudioSource;
}

class ZUBomb : public ZUWeapon {
public:
    static constexpr float BASE_HEIGHT = 60.0f;
    static constexpr float TORQUE = 800.0f;
    static constexpr float GRAVITY = 2000.0f;
    static constexpr float LEAD_BEYOND = 1.025f;
    static constexpr float FADE_TIME = 2.0f;
    static constexpr const char* HIT_CANNON = "hit_effect/hit_cannon_4";

    void InitInfo(int index, IWeapon* trasher) override;
    void ResetInfo(ZUBaseActor* target, ZUBaseActor* attacker, Vector2 posStart) override;
    void ApplyAttack() override;

    void DestroyDropedArrow2();

    // Template fields.
    void SetRolling(bool rolling) { m_isRolling = rolling; }
    void SetDecalGround(std::string sprite) { m_decalGround = std::move(sprite); }
    void SetRadius(float radius) { m_radius_multiDamage = radius; }
    void SetHitGO(std::string path) { _hitGO = std::move(path); }

    float GetUpPower() const { return m_upPower; }
    float GetOffsetX() const { return m_offsetX; }
    float GetGroundY() const { return m_groundY; }
    float GetRadius() const { return m_radius_multiDamage; }
    Vector2 GetSupposeEndPos() const { return m_supposeEndPos; }
    ZUHit* GetHit() const { return m_hit.get(); }

    const engine::MethodTable* method_table() const override;

protected:
    void awake() override;
    void update() override;
    // The point the arc is aimed at, and the height it lands at.
    virtual Vector2 AimOf(const ZUBaseActor& target) const { return target.GetPos(); }
    virtual float GroundYOf(const ZUBaseActor& /*target*/, Vector2 end) const { return end.y; }
    // What is left on the ground where it landed.
    virtual std::string LandedSprite() const { return m_decalGround; }
    void ToDrop();
    void DestroyDropedArrow();

    engine::Ref<engine::SpriteRenderer> m_renderer;
    std::string m_decalGround;
    std::string m_originSprite;
    bool m_isRolling = false;
    float m_baseHeight = BASE_HEIGHT;
    float m_torque = TORQUE;
    float m_gravity = GRAVITY;
    float m_groundY = 0.0f;
    float m_upPower = 0.0f;
    float m_offsetX = 0.0f;
    bool m_isDownMoving = false;
    Vector2 m_supposeEndPos;
    engine::Ref<ZUHit> m_hit;
    float m_radius_multiDamage = 0.0f;
    std::string _hitGO;
    engine::Ref<engine::AudioSource> m_audioSource;
};
