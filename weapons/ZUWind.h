#pragma once
// ZUWind: flies straight at its target and catches it; then it carries it
// back along the map's path, toward the end the attacker's side advances to,
// for the shot's duration, bursts ("bolt") and m_delayBolt later goes back
// to its owner. Catching deals the wind's direct hit. A target that cannot
// be moved (a portal, a tower, an immune minion) stays where it is while
// the wind travels on alone.
#include "battle/ZUMovePath.h"
#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "weapons/ZUWeapon.h"

class ZUWind : public ZUWeapon {
public:
    static constexpr const char* TRIGGER_FIRE = "fire";
    static constexpr const char* TRIGGER_BOLT = "bolt";

    void SetSpeed(float speed) { m_speed = speed; }
    void SetDelayBolt(float delay) { m_delayBolt = delay; }
    float GetSpeed() const { return m_speed; }
    float GetDelayBolt() const { return m_delayBolt; }
    bool IsOverlaped() const { return _isOverlaped; }

    void ResetInfo(ZUBaseActor* target, ZUBaseActor* attacker, Vector2 posStart) override;
    void ApplyAttack() override;

    void ToMove();
    void End_Drag();
    void Delay_bolt();

    const engine::MethodTable* method_table() const override;

protected:
    void update() override;
    void ToExplosion() override;

private:
    void Catch(ZUBaseActor* target);
    void Trigger(const char* name);

    float m_speed = 0.0f;
    float m_delayBolt = 0.0f;
    ZUMovePath m_movePath;
    // The side the wind's attacker fought for when it fired.
    Defs::ZUALLY_TYPE m_attackerSide = Defs::ZUALLY_TYPE::ALLIANCE;
    bool _isOverlaped = false;
    bool _isBursting = false;
};
