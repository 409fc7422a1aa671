#pragma once
// ZUBombman: the bomb a bomber minion holds itself. It does not fly: fired,
// it blasts at once where it stands (explosion effect, enemies within
// m_radius_multiDamage, camera shake), fades, and 1.0 s later is only
// deactivated, never handed to a pool: its holder activates it again.
//
// Template fields: m_scale (of the explosion effect), m_radius_multiDamage.
#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "weapons/ZUHit.h"
#include "weapons/ZUWeapon.h"

class ZUBombman : public ZUWeapon {
public:
    static constexpr float FADE_TIME = 1.0f;
    static constexpr const char* HIT_BOMB = "hit_effect/hit_bomb";

    void InitInfo(int index, IWeapon* trasher) override;
    void ResetInfo(ZUBaseActor* target, ZUBaseActor* attacker, Vector2 posStart) override;
    void ApplyAttack() override;

    void DestroyDropedArrow2();

    void SetScale(float scale) { m_scale = scale; }
    void SetRadius(float radius) { m_radius_multiDamage = radius; }
    ZUHit* GetHit() const { return m_hit.get(); }

    const engine::MethodTable* method_table() const override;

private:
    void DestroyDropedArrow();

    engine::Ref<ZUHit> m_hit;
    float m_scale = 1.0f;
    float m_radius_multiDamage = 0.0f;
};
