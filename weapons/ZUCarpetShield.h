#pragma once
// ZUCarpetShield: spreads a physical shield around its attacker. For the
// shot's duration every minion of the attacker's side within 200 of the
// moving attacker keeps a shield (granted 1 s at a time, re-checked every
// 0.5 s); the area ends early when the attacker dies. The carpet itself
// shows opaque, fades out over 1 s and goes back to its owner.
#include "engine/MethodTable.h"
#include "weapons/ZUWeapon.h"

class ZUCarpetShield : public ZUWeapon {
public:
    static constexpr float FADE_TIME = 1.0f;
    static constexpr float RADIUS = 200.0f;
    static constexpr float SHIELD_TIME = 1.0f;

    void ResetInfo(ZUBaseActor* target, ZUBaseActor* attacker, Vector2 posStart) override;
    void ApplyAttack() override;

    void DestroyDropedArrow();
    void DestroyDropedArrow2();

    const engine::MethodTable* method_table() const override;
};
