/*
 * Steers a bolt to its target in a straight line, re-aimed each frame. ResetInfo records the first
 * aim and starts the motion; update refreshes m_lastAim while the target exists, then either moves
 * one step or, when close enough, explodes and attacks once. From then on _isOverlaped keeps the
 * bolt on the aim point until Delay_bolt stops and trashes it.
 */
#include "weapons/ZUBolt.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"

const engine::MethodTable* ZUBolt::method_table() const
{
    static const engine::MethodTable table(nullptr, {{"Delay_bolt", &ZUBolt::Delay_bolt}});
    return &table;
}

void ZUBolt::awake() { m_anim = game_object().get<engine::Animator>(); }

void ZUBolt::ResetInfo(ZUBaseActor* target, ZUBaseActor* attacker, Vector2 posStart)
{
    SetBulletPos(posStart);
    if (engine::Animator* anim = m_anim.get())
        anim->set_trigger(TRIGGER_FIRE);
    m_attacker = attacker;
    m_target = target;
    _isOverlaped = false;
    if (!target) {
        // Nothing to fly at: back to the owner without a shot.
        m_isMoving = false;
        Trash();
        return;
    }
    m_lastAim = target->GetPos_Core();
    if (!m_fixRotate)
        HeadFromTo(posStart, m_lastAim);
    m_isMoving = true;
}

void ZUBolt::update()
{
    ZUBase::update();
    if (!m_isMoving)
        return;
    // A target that is gone leaves m_lastAim as it was, so the bolt still has a point to reach and
    // finishes its flight.
    if (const ZUBaseActor* target = m_target.Get())
        m_lastAim = target->GetPos_Core();
    const Vector2 aim = m_lastAim;
    const Vector2 from = m_pos;
    if (!m_fixRotate)
        HeadFromTo(from, aim);
    const float step = m_speed * engine::delta_time();
    if (_isOverlaped) {
        // Sits on the target while its "bolt" plays.
        SetBulletPos(aim);
        return;
    }
    const Vector2 d = aim - from;
    const float d2 = d.x * d.x + d.y * d.y;
    // Squared lengths spare a root: at speed 600 and a frame of 1/60 s the step is 10, so a bolt 8
    // away (64 < 100) hits instead of overshooting.
    if (d2 < step * step) {
        _isOverlaped = true;
        ToExplosion();
        ApplyAttack();
        return;
    }
    SetBulletPos(from + d * (step / std::sqrt(d2)));
}

void ZUBolt::ToExplosion()
{
    if (engine::Animator* anim = m_anim.get())
        anim->set_trigger(TRIGGER_BOLT);
    StopAndTrashAfter(m_delayBolt);
}

void ZUBolt::Delay_bolt() { StopAndTrash(); }

void ZUBolt::ApplyAttack() { AttackTargetDirect(); }
