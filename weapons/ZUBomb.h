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
#include "weapons/ZUArcShot.h"

class ZUBomb : public ZUArcShot {
public:
    static constexpr float FADE_TIME = 2.0f;
    static constexpr const char* HIT_CANNON = "hit_effect/hit_cannon_4";

    void InitInfo(int index, IWeapon* trasher) override;
    void ResetInfo(ZUBaseActor* target, ZUBaseActor* attacker, Vector2 posStart) override;
    void ApplyAttack() override;

    void DestroyDropedArrow2();

    // Template fields.
    void SetRadius(float radius) { m_radius_multiDamage = radius; }
    void SetHitGO(std::string path) { _hitGO = std::move(path); }

    float GetRadius() const { return m_radius_multiDamage; }
    ZUHit* GetHit() const { return m_hit.get(); }

    const engine::MethodTable* method_table() const override;

protected:
    void update() override;
    // The point the arc is aimed at, and the height it lands at.
    virtual Vector2 AimOf(const ZUBaseActor& target) const { return target.GetPos(); }
    virtual float GroundYOf(const ZUBaseActor& /*target*/, Vector2 end) const { return end.y; }
    // What is left on the ground where it landed.
    virtual std::string LandedSprite() const { return m_decalGround; }
    void ToDrop();
    void DestroyDropedArrow();

    engine::Ref<ZUHit> m_hit;
    float m_radius_multiDamage = 0.0f;
    std::string _hitGO;
};
