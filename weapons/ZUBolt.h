#pragma once
// ZUBolt: a homing shot of magic. It flies straight at its target's core at
// m_speed, turning to follow it, and cannot miss: within one step of the core
// it plays "bolt", deals the attack and sits on the core until "Delay_bolt",
// m_delayBolt seconds later, returns it. A target that was reused meanwhile
// is flown to where it was last seen and takes no damage.
//
// Template fields: m_speed, m_delayBolt, m_fixRotate (keeps its rotation
// instead of pointing at the target).
#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "weapons/ZUWeapon.h"

namespace engine {
class Animator;
}

class ZUBolt : public ZUWeapon {
public:
    static constexpr const char* TRIGGER_FIRE = "fire";
    static constexpr const char* TRIGGER_BOLT = "bolt";

    void ResetInfo(ZUBaseActor* target, ZUBaseActor* attacker, Vector2 posStart) override;
    void ApplyAttack() override;
    // Stops the bolt and hands it back (the timer started at the hit).
    void Delay_bolt();

    void SetSpeed(float speed) { m_speed = speed; }
    void SetDelayBolt(float delay) { m_delayBolt = delay; }
    void SetFixRotate(bool fix) { m_fixRotate = fix; }
    float GetSpeed() const { return m_speed; }
    bool IsOverlaped() const { return _isOverlaped; }

    const engine::MethodTable* method_table() const override;

protected:
    void awake() override;
    void update() override;
    void ToExplosion() override;

    engine::Ref<engine::Animator> m_anim;
    float m_speed = 600.0f;
    float m_delayBolt = 0.5f;
    bool _isOverlaped = false;
    bool m_fixRotate = false;
    // The target's core as last seen, flown to once the target is gone.
    Vector2 m_lastAim;
};
