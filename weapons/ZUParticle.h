#pragma once
// ZUParticle: one trail particle of a fireball. Reset shows it at a point,
// fades it out over _duration (at least 0.5 s) and then hands it back to its
// reuser by the timer "Trash".
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "data/Vector2.h"
#include "weapons/IReuserParticle.h"

class IReuserParticle;
class IWeaponHost;

namespace engine {
class Animator;
class SpriteRenderer;
}

class ZUParticle : public engine::Component {
public:
    static constexpr float MIN_DURATION = 0.5f;
    static constexpr const char* TRIGGER_ON = "ON";

    void InitInfo(IReuserParticle* reuser, IWeaponHost* host);
    void Reset(Vector2 pos);
    void OnColorUpdated(float a);
    void Trash();

    void SetDuration(float duration) { _duration = duration; }
    float GetDuration() const { return _duration; }

    const engine::MethodTable* method_table() const override;

private:
    float _duration = MIN_DURATION;
    engine::Ref<IReuserParticle> _reuser;
    engine::Ref<IWeaponHost> m_gc;
    engine::Ref<engine::Animator> _anim;
    engine::Ref<engine::SpriteRenderer> _spriteR;
};
