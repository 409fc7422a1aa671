#pragma once
// ZUEffect: one running status effect on a minion. A pooled component of the
// template "ability/effect" (an animator with one trigger per kind); the
// battle's host owns the pool, the target's applier lists it while it runs.
//
//   ResetEffectInfo(...); Run()   started by an ability
//   DoUpdate()                    each frame, from the target's applier
//   TrashEffect()                 back to the pool: by time, by a counter
//                                 effect, or by the target's death
//
// Returning is idempotent: an effect that is already back in its pool
// (inactive) ignores a further TrashEffect.
#include "data/Defs.h"
#include "data/Vector2.h"
#include "data/WValue.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "weapons/IEffectable.h"
#include "weapons/IWeaponHost.h"
#include "weapons/ZUEffectData.h"

namespace engine {
class Animator;
}

class ZUEffect : public engine::Component {
public:
    static constexpr float LIFT_START_HPBAR = 50.0f;
    static constexpr float LIFT_FOLLOW_HPBAR = 30.0f;

    // Once, when the pool is filled.
    void InitInfo();
    void ResetEffectInfo(IWeaponHost* gc, int idAbility, IEffectable* target, const ZUEffectData& effectData);
    // Sets the kind's trigger, offers the effect to its target (back to the
    // pool when refused) and places it on the target.
    void Run();
    void DoUpdate();
    void TrashEffect();
    // Runs for its full duration again from now.
    void Continue_NearEffect() { m_elapsedTime = 0.0f; }

    Defs::TYPE_EFFECT GetEffectType() const { return m_type; }
    WValue GetValue() const { return m_value; }
    int GetIdAbility() const { return m_idAbility; }
    bool IsRunning() const { return m_isRunning; }
    float GetDuration() const { return m_duration; }
    float GetElapsedTime() const { return m_elapsedTime; }
    IEffectable* GetTarget() const { return m_target.get(); }
    // The trigger name the kind plays on a target of that effect size.
    static const char* TriggerName(Defs::TYPE_EFFECT type, int effectSize);

private:
    // The effect's point on its target: core, above the HP bar, or position.
    void Place(const IEffectable& target, float liftHpBar);

    engine::Ref<IWeaponHost> m_gc;
    int m_idAbility = 0;
    engine::Ref<IEffectable> m_target;
    engine::Ref<engine::Animator> m_anim;
    Defs::TYPE_EFFECT m_type = Defs::TYPE_EFFECT::NONE;
    float m_duration = 0.0f;
    WValue m_value;
    float m_elapsedTime = 0.0f;
    bool m_isRunning = false;
};
