#pragma once
// ZUArrow: an archer's shot. It flies a ballistic arc from posStart to where
// its target will be when the arrow comes down (the target's last direction
// and speed give the lead), can hit only on the way down, and either hits
// (damage, hit effect on the target) or drops at the target's ground line
// and fades; 1.0 s later it returns to its owner ("DestroyDropedArrow2").
//
// Each arrow object keeps its own arc height, 60 plus a draw in [-10, 20]
// made once at InitInfo. Template fields: m_isRolling, m_decalGround,
// _isMiss / _isMissRadius (an arrow meant to miss lands 10 to the radius off
// its aim in each axis and never hits).
#include <string>

#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "weapons/ZUHit.h"
#include "weapons/ZUArcShot.h"

class ZUArrow : public ZUArcShot {
public:
    static constexpr float MISS_MIN = 10.0f;
    static constexpr float RETURN_DELAY = 1.0f;
    static constexpr const char* HIT_EFFECT = "hit_effect/hit_bleeding_small";

    void InitInfo(int index, IWeapon* trasher) override;
    void ResetInfo(ZUBaseActor* target, ZUBaseActor* attacker, Vector2 posStart) override;
    bool DetectCollision() override;
    void ApplyAttack() override;

    void willMiss(bool isMiss, float radius);
    void DestroyDropedArrow2();

    // Template fields.
    void SetBaseHeight(float h) { m_baseHeight = h; }

    float GetBaseHeight() const { return m_baseHeight; }
    bool IsDownMoving() const { return m_isDownMoving; }
    ZUHit* GetHit() const { return m_hit.get(); }

    const engine::MethodTable* method_table() const override;

protected:
    void update() override;
    void ToExplosion() override;
    virtual void DestroyDropedArrow();
    void ToDrop();
    // Launches at the current target (which must exist).
    void Launch(Vector2 posStart);

    bool _isMiss = false;
    float _isMissRadius = 0.0f;
    engine::Ref<ZUHit> m_hit;
};
