#pragma once
// ZURay: a beam that reaches its target at once. Fired, it hits (ApplyAttack),
// shows its hit effect on the target and stretches from its start point to
// the target's core, re-aimed every frame while the target moves. After
// m_delayFinished it stops following, ends with a 0.1 s colour tween and
// goes back to its owner.
#include <string>

#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "weapons/ZUHit.h"
#include "weapons/ZUWeapon.h"

class ZURay : public ZUWeapon {
public:
    static constexpr float END_TWEEN = 0.1f;

    void SetHeight(float height) { m_height = height; }
    void SetDelayFinished(float delay) { m_delayFinished = delay; }
    void SetHitGO(std::string hitGO) { m_hitGO = std::move(hitGO); }
    float GetHeight() const { return m_height; }
    float GetDelayFinished() const { return m_delayFinished; }
    Vector2 GetPosStart() const { return m_posStart; }
    ZUHit* GetHit() const { return m_hit.get(); }

    void InitInfo(int index, IWeapon* trasher) override;
    void ResetInfo(ZUBaseActor* target, ZUBaseActor* attacker, Vector2 posStart) override;
    void ApplyAttack() override;

    void ToMove();
    void delayFinished();
    // Hides the hit and hands the ray back to its owner.
    void TrashRangeWeapon();

    const engine::MethodTable* method_table() const override;

protected:
    void update() override;
    // The hit effect's template.
    virtual std::string HitPath() const { return m_hitGO; }
    // Shows the hit on the target, whose core was at `to` when fired.
    virtual void ShowHit(Vector2 to);

    engine::Ref<ZUHit> m_hit;
    Vector2 m_posStart;
    float m_height = 0.0f;
    float m_delayFinished = 0.0f;
    std::string m_hitGO;
};
