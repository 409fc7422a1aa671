/*
 * Times one status effect and keeps it placed on its target. It does not change the target's
 * numbers itself: the applier reads its type and value while it is listed. Run offers the effect,
 * DoUpdate counts its time and follows the target, and each way to end goes through TrashEffect.
 * m_isRunning tells whether the effect is still live, and a call into the target can clear it
 * before that call returns.
 */
#include "weapons/ZUEffect.h"

#include <string>

#include "battle/ZUZOrderController.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"

namespace {

enum class Placement { CORE, HPBAR, POSITION };

Placement PlacementOf(Defs::TYPE_EFFECT type)
{
    switch (type) {
    case Defs::TYPE_EFFECT::HEAL:
    case Defs::TYPE_EFFECT::SHIELD_PHYSIC:
    case Defs::TYPE_EFFECT::SHIELD_MAGIC:
    case Defs::TYPE_EFFECT::STUN:
    case Defs::TYPE_EFFECT::POISON:
    case Defs::TYPE_EFFECT::DAMAGE:
        return Placement::CORE;
    case Defs::TYPE_EFFECT::SPEED_UP:
    case Defs::TYPE_EFFECT::SPEED_DOWN:
        return Placement::HPBAR;
    // Kinds not named above, such as FREEZE and the counters, sit on the target's position without
    // an offset.
    default:
        return Placement::POSITION;
    }
}

} // namespace

void ZUEffect::InitInfo()
{
    m_anim = game_object().get<engine::Animator>();
    m_value = WValue(0, 0);
}

void ZUEffect::ResetEffectInfo(IWeaponHost* gc, int idAbility, IEffectable* target, const ZUEffectData& effectData)
{
    m_gc = gc;
    m_idAbility = idAbility;
    m_target = target;
    m_type = effectData.m_typeEffect;
    m_duration = effectData.m_duration;
    m_value = WValue(effectData.m_f, effectData.m_j);
    m_elapsedTime = 0.0f;
    game_object().set_world_position({0.0f, 0.0f, 0.0f});
    // Stays false until Run, so DoUpdate ignores an effect that is set up but not started.
    m_isRunning = false;
}

// Only the two shields have a second trigger, for sizes from 1 up. An index outside the name table
// falls back to entry 0. The result carries no length, so the table's texts must be
// null-terminated.
const char* ZUEffect::TriggerName(Defs::TYPE_EFFECT type, int effectSize)
{
    if (effectSize >= 1 && type == Defs::TYPE_EFFECT::SHIELD_PHYSIC)
        return "SHIELD_PHYSIC_BOSS";
    if (effectSize >= 1 && type == Defs::TYPE_EFFECT::SHIELD_MAGIC)
        return "SHIELD_MAGIC_BOSS";
    int i = Defs::Index(type);
    if (i < 0 || i >= static_cast<int>(Defs::STR_TYPE_EFFECT.size()))
        i = 0;
    return Defs::STR_TYPE_EFFECT[static_cast<size_t>(i)].data();
}

void ZUEffect::Run()
{
    IEffectable* target = m_target.get();
    if (!target) {
        TrashEffect();
        return;
    }
    if (engine::Animator* anim = m_anim.get())
        anim->set_trigger(TriggerName(m_type, target->GetEffectSize()));
    // Running before the offer: a counter effect already on the target ends
    // this one inside ApplyEffect, and that end must stick.
    m_isRunning = true;
    if (!target->ApplyEffect(this)) {
        TrashEffect();
        return;
    }
    // Accepted but already ended inside the call: the effect is back in its pool and must not be
    // placed.
    if (!m_isRunning)
        return;
    Place(*target, LIFT_START_HPBAR);
}

void ZUEffect::Place(const IEffectable& target, float liftHpBar)
{
    Vector2 p = target.GetPos();
    Vector2 offset;
    switch (PlacementOf(m_type)) {
    case Placement::CORE:
        offset = target.GetLocalPos_Core();
        break;
    case Placement::HPBAR:
        offset = target.GetLocalPos_HpBar() + Vector2{0.0f, liftHpBar};
        break;
    case Placement::POSITION:
        break;
    }
    // Depth comes from the target's own position, 1 lower, and not from the offset point, so an
    // effect high above the target still sorts by where the target stands.
    float z = ZUZOrderController::GetZOrderForGroundObject({p.x, p.y - 1.0f});
    game_object().set_world_position({p.x + offset.x, p.y + offset.y, z});
}

void ZUEffect::DoUpdate()
{
    if (!m_isRunning)
        return;
    m_elapsedTime += engine::delta_time();
    IEffectable* target = m_target.get();
    // The time limit is checked first, so an expired effect is taken off its target before it is
    // pooled. With a duration of 1 s and frames of 0.4 s it ends in the third frame, at 1.2 s.
    if (m_elapsedTime >= m_duration) {
        if (target)
            target->DisApplyEffect(this);
        TrashEffect();
        return;
    }
    if (!target || !target->IsAlive()) {
        // The applier drops an effect that stopped running during its walk.
        TrashEffect();
        return;
    }
    Place(*target, LIFT_FOLLOW_HPBAR);
}

void ZUEffect::TrashEffect()
{
    m_isRunning = false;
    if (!game_object().active_self())
        return; // already back in the pool
    // Without a host the object is only switched off, which is also what makes a second call stop
    // at the check above.
    if (IWeaponHost* gc = m_gc.get())
        gc->TrashEffect(this);
    else
        game_object().set_active(false);
}
