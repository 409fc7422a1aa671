/*
 * Moves a wind in two phases: a straight chase of the target, then a ride along the map path that
 * drags the target with it. Each tick goes through ToMove, where _isOverlaped selects the phase;
 * Catch switches it, deals the hit and starts the End_Drag timer. Both the end of the drag and the
 * loss of the target during the chase lead to ToExplosion.
 */
#include "weapons/ZUWind.h"

#include <cmath>

#include "battle/PathController.h"
#include "data/Formula.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"

const engine::MethodTable* ZUWind::method_table() const
{
    // Timers find their method by these strings, so "End_Drag" must match the name Catch passes to
    // Start_Timer.
    static const engine::MethodTable table(nullptr, {{"End_Drag", &ZUWind::End_Drag},
                                                     {"Delay_bolt", &ZUWind::Delay_bolt}});
    return &table;
}

void ZUWind::Trigger(const char* name)
{
    if (auto* anim = game_object().get<engine::Animator>())
        anim->set_trigger(name);
}

void ZUWind::ResetInfo(ZUBaseActor* target, ZUBaseActor* attacker, Vector2 posStart)
{
    if (auto* audio = game_object().get<engine::AudioSource>())
        audio->play();
    SetBulletPos(posStart);
    ZUWeapon::ResetInfo(target, attacker, posStart);
    // The side is stored now because Catch needs it later, when the attacker may be gone. Without
    // an attacker it is derived from the target; with neither, the earlier value stays.
    if (attacker)
        m_attackerSide = attacker->GetAllyIndex();
    else if (target)
        m_attackerSide = target->GetOppositeAllyIndex();
    // Winds are reused, so the flags of the previous flight must be cleared before the next chase.
    _isOverlaped = false;
    _isBursting = false;
    IWeaponHost* gc = m_gc.get();
    m_movePath.InitInfo(gc ? gc->GetPathController() : nullptr, m_speed, true, {0.0f, 0.0f});
    Trigger(TRIGGER_FIRE);
}

void ZUWind::update()
{
    ZUWeapon::update();
    if (m_isMoving)
        ToMove();
}

void ZUWind::ToMove()
{
    if (_isOverlaped) {
        Vector2 pos;
        bool isLeft = false, isMoveLR = false;
        m_movePath.Calc_NextPos(pos, isLeft, isMoveLR);
        SetBulletPos(pos);
        // The position just reached becomes the start of the next path step.
        m_movePath.Reset_CurrPos(pos);
        if (ZUBaseActor* target = m_target.Get())
            target->ForcePos(pos);
        return;
    }
    ZUBaseActor* target = m_target.Get();
    if (!target) {
        // Nothing left to catch: burst where it is, once.
        if (!_isBursting)
            ToExplosion();
        return;
    }
    const Vector2 t = target->GetPos();
    const Vector2 w = GetPos();
    const float step = m_speed * engine::delta_time();
    // Squared lengths are compared to spare a root. At speed 300 and a 0.02 s tick the step is 6,
    // so a target 5 away is caught (25 < 36), while one at offset (6, 8) moves the wind by (3.6,
    // 4.8).
    if (Formula::LengthDoubleVector2(t, w) < step * step) {
        Catch(target);
        return;
    }
    const Vector2 d = t - w;
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    SetBulletPos({w.x + step * d.x / len, w.y + step * d.y / len});
}

void ZUWind::Catch(ZUBaseActor* target)
{
    IWeaponHost* gc = m_gc.get();
    const Vector2 t = target->GetPos();
    const PathController* pc = gc ? gc->GetPathController() : nullptr;
    // Without path points the ride starts and ends at the target's position.
    Vector2 end = t;
    if (pc && pc->GetCountPoints() > 0)
        end = m_attackerSide == Defs::ZUALLY_TYPE::ALLIANCE ? pc->GetPos_AtLastPoint(0) : pc->GetPos_AtPoint(0);
    m_movePath.ResetInfo(t, end, m_speed);
    m_movePath.Reset_CurrPos(t);
    _isOverlaped = true;
    // The catch is the wind's hit.
    ApplyAttack();
    // Without a host there is no timer to end the drag, so the burst follows at once.
    if (gc)
        gc->Start_Timer(&game_object(), "End_Drag", m_duration);
    else
        End_Drag();
}

void ZUWind::End_Drag() { ToExplosion(); }

void ZUWind::ToExplosion()
{
    // Keeps later ticks without a target from starting the burst again.
    _isBursting = true;
    Trigger(TRIGGER_BOLT);
    StopAndTrashAfter(m_delayBolt);
}

void ZUWind::Delay_bolt() { StopAndTrash(); }

void ZUWind::ApplyAttack() { AttackTargetDirect(); }
