#pragma once
// ZURock: drops on its target at once. It hits every enemy within its
// radius of where it lies, stuns the enemy minions within the same radius of
// the attacker's attack point (which may miss the target), shakes the camera
// weakly, then fades out over 1 s and goes back to its owner.
#include "engine/MethodTable.h"
#include "weapons/ZUWeapon.h"

class ZURock : public ZUWeapon {
public:
    static constexpr float FADE_TIME = 1.0f;

    void SetRadius(float radius) { m_radius_multiDamage = radius; }
    float GetRadius() const { return m_radius_multiDamage; }

    void ResetInfo(ZUBaseActor* target, ZUBaseActor* attacker, Vector2 posStart) override;
    void ApplyAttack() override;

    void DestroyDropedArrow();
    void DestroyDropedArrow2();

    const engine::MethodTable* method_table() const override;

private:
    float m_radius_multiDamage = 0.0f;
};
