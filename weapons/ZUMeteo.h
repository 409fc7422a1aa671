#pragma once
// ZUMeteo: a meteor. It falls at m_speed from 400 above its start straight
// onto the point where its target stood when it was fired (it does not
// follow), and within one step of it shows its explosion there, blasts the
// enemies within m_radius_multiDamage (leaders included), turns invisible at
// once and 2.0 s later returns, hiding its explosion.
//
// Its explosion lives under the battle's root, not under the meteor.
// Template fields: m_speed, m_fixRotate, m_radius_multiDamage, m_hitGO.
#include <string>

#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "weapons/ZUHit.h"
#include "weapons/ZUWeapon.h"

class ZUMeteo : public ZUWeapon {
public:
    static constexpr float FALL_HEIGHT = 400.0f;
    static constexpr float RETURN_DELAY = 2.0f;

    void InitInfo(int index, IWeapon* trasher) override;
    void ResetInfo(ZUBaseActor* target, ZUBaseActor* attacker, Vector2 posStart) override;
    void ApplyAttack() override;

    void DestroyDropedArrow2();
    // Stops the meteor and hands it back (for templates that end it early).
    void Delay_bolt();

    // Template fields.
    void SetSpeed(float speed) { m_speed = speed; }
    void SetFixRotate(bool fix) { m_fixRotate = fix; }
    void SetRadius(float radius) { m_radius_multiDamage = radius; }
    void SetHitGO(std::string path) { m_hitGO = std::move(path); }

    bool IsOverlaped() const { return _isOverlaped; }
    Vector2 GetPosEnd() const { return m_posEnd; }
    ZUHit* GetHit() const { return m_hit.get(); }

    const engine::MethodTable* method_table() const override;

protected:
    void update() override;
    void ToExplosion() override;
    void DestroyDropedArrow();

    float m_speed = 600.0f;
    bool _isOverlaped = false;
    bool m_fixRotate = false;
    engine::Ref<ZUHit> m_hit;
    float m_radius_multiDamage = 0.0f;
    std::string m_hitGO;
    Vector2 m_posEnd;
};
