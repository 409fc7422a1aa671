/*
 * Runs a shooter from target choice to flying weapon. Each frame the state machine steps first,
 * then death is checked, and last a new candidate is stored. IDLE turns the candidate into the
 * locked target, ATTACK starts the animation and two timers, and RELAX waits until both timers
 * have cleared their flags. The shot itself does not come from a state: the player's "atk" event
 * calls Run_Range, which a derived class fills in, usually through ShootAtTarget.
 */
#include "battle/ZUShootingActor.h"

#include "battle/ZUGameController.h"
#include "battle/ZUPortal.h"
#include "battle/ZUStateMachine.h"
#include "engine/AudioSource.h"
#include "engine/anim/SkeletonAnimation.h"
#include "weapons/ZUWeaponMaker.h"

template <class Base>
void ZUShootingActor<Base>::TrashRangeWeapon(ZUWeapon* range)
{
    // The index comes from the weapon, not from m_rangeIndex, so the weapon goes back under the
    // index it carries.
    if (range)
        m_skillPool.TrashItem(&range->game_object(), range, range->GetSkillIndex());
}

template <class Base>
void ZUShootingActor<Base>::ToShotState(int s)
{
    if (ZUStateMachine* sm = this->m_sm.get())
        sm->TransferState(s);
}

template <class Base>
void ZUShootingActor<Base>::StartTimer(const char* func, float dur)
{
    // func has to be a name listed in method_table(), so a new timer method needs an entry there
    // too. Without a battle no timer starts.
    if (ZUGameController* gc = GC())
        gc->Start_Timer(engine::Ref<engine::GameObject>(&this->game_object()), func, dur, false);
}

// ---- The frame step -------------------------------------------------------------------

template <class Base>
void ZUShootingActor<Base>::update()
{
    ZUGameController* gc = GC();
    if (!this->m_isAlive || !gc || !gc->IsFighting())
        return;
    // The plain actor step only: the base actor's own frame step is not for shooters.
    this->ZUBase::update();
    if (ZUStateMachine* sm = this->m_sm.get())
        sm->UpdateState();
    // Checked after the state step. Returning here keeps this frame from filling the candidate
    // that MakeWreck has just cleared.
    if (this->m_currentHp.GetDouble() <= 0.0) {
        this->MakeDie();
        return;
    }
    // Stored after the state step, so IDLE works with the candidate found on the frame before.
    m_candidate = gc->GetLastEnemyInReach(this);
}

template <class Base>
void ZUShootingActor<Base>::UpdateState_idle()
{
    // A locked target is kept while it stays detectable, even if the candidate is now another
    // actor. The second test is needed because the candidate may be empty or may have stopped
    // being detectable since it was stored.
    if (!this->IsStillDetectable(this->m_target.Get()))
        this->m_target = m_candidate.Get();
    if (this->IsStillDetectable(this->m_target.Get()))
        ToShotState(STATE_ATTACK);
}

template <class Base>
void ZUShootingActor<Base>::UpdateState_attack()
{
    if (!this->IsStillDetectable(this->m_target.Get())) {
        this->m_target.Reset();
        ToShotState(STATE_IDLE);
        return;
    }
    if (m_isRelaxForAttack)
        return;
    // Both flags are set together with their timers. With a relax of 1.5 s, m_isAttacking clears
    // after 0.3 s and m_isRelaxForAttack after 1.5 s, so RELAX lasts as long as the longer one.
    PlayAttack();
    m_isAttacking = true;
    m_isRelaxForAttack = true;
    StartTimer("Delay_Relax", this->GetRelaxDuration());
    StartTimer("Delay_Attacking", DELAY_ATTACKING);
    ToShotState(STATE_RELAX);
}

template <class Base>
void ZUShootingActor<Base>::UpdateState_relax()
{
    // Each transfer spends one UpdateState on the enter step. If RELAX ends on step 0, IDLE first
    // updates on step 2 and ATTACK on step 4, where the next attack starts.
    if (!m_isAttacking && !m_isRelaxForAttack)
        ToShotState(STATE_IDLE);
}

template <class Base>
void ZUShootingActor<Base>::PlayAttack()
{
    if (engine::SkeletonAnimation* player = m_player.get(); player && this->m_isAlive)
        player->set_animation(0, "attack", false);
}

// ---- Animation notifications -----------------------------------------------------------

template <class Base>
void ZUShootingActor<Base>::ConnectPlayer()
{
    engine::SkeletonAnimation* player = m_player.get();
    // A second subscription would make one "atk" event fire twice, so a repeated set-up stops
    // here. With no player the flag stays false and a later call can still connect.
    if (!player || m_isConnected)
        return;
    m_isConnected = true;
    engine::Ref<ZUShootingActor> self(this);
    player->on_event.add(
        [self](const engine::TrackEntry&, const std::string& name) {
            if (ZUShootingActor* s = self.get())
                s->HandleEvent(name);
        },
        engine::Ref<engine::Object>(this));
    player->on_end.add(
        [self](const engine::TrackEntry& entry) {
            if (ZUShootingActor* s = self.get())
                s->HandleEnd(entry.name);
        },
        engine::Ref<engine::Object>(this));
}

template <class Base>
void ZUShootingActor<Base>::HandleEvent(const std::string& name)
{
    if (name == "atk")
        Run_Range();
}

template <class Base>
void ZUShootingActor<Base>::HandleEnd(const std::string& name)
{
    if (this->m_isAlive && name == "attack")
        this->start_task(DelayIdle());
}

template <class Base>
engine::Task ZUShootingActor<Base>::DelayIdle()
{
    // The wait moves the change of animation out of the player's own end notification. m_isAlive
    // is read again afterwards, because a death in between must keep "die" from being replaced by
    // the looping "idle".
    co_await engine::next_frame();
    if (engine::SkeletonAnimation* player = m_player.get(); player && this->m_isAlive)
        player->set_animation(0, "idle", true);
}

// ---- The shot and the wreck ------------------------------------------------------------

template <class Base>
void ZUShootingActor<Base>::ShootAtTarget(bool isLeft, int atkF, int atkJ, float duration)
{
    // Read when the event arrives, not when the animation began: a target lost in between, or
    // cleared by MakeWreck, means no shot.
    ZUBaseActor* target = this->m_target.Get();
    ZUGameController* gc = GC();
    if (!target || !gc || gc->IsResetingForNewIngame())
        return;
    // Mirrors x alone. At x 100 with an offset of 30 the weapon starts at 130 facing right and at
    // 70 facing left.
    const Vector2 start{this->m_pos.x + (isLeft ? -this->m_posRangeSpawn.x : this->m_posRangeSpawn.x),
                        this->m_pos.y + this->m_posRangeSpawn.y};
    ZUWeapon* weapon = ZUWeaponMaker::TakeWeapon(m_skillPool, m_rangeIndex, ZUWeaponMaker::BATCH_RANGE, this, gc);
    if (!weapon)
        return;
    weapon->game_object().set_active(true);
    weapon->SetAtk(atkF, atkJ, duration);
    weapon->ResetInfo(target, this, start);
}

template <class Base>
void ZUShootingActor<Base>::MakeWreck(engine::AudioSource* audio, const std::string& sound, int dieState)
{
    if (audio)
        audio->play_one_shot(sound);
    m_candidate.Reset();
    this->m_target.Reset();
    if (engine::SkeletonAnimation* player = m_player.get()) {
        player->set_animation(0, "die", false);
        engine::Color c = player->color();
        c.a = 0.65f;
        player->set_color(c);
    }
    // dieState is the derived class's own number, as the shared cycle knows just IDLE, ATTACK and
    // RELAX.
    ToShotState(dieState);
    this->SetUnderPos(this->m_pos);
    this->RealDie(1.0f);
}

template <class Base>
const engine::MethodTable* ZUShootingActor<Base>::method_table() const
{
    // Chained to the table of Base, so names registered there can still be found. The strings must
    // match those passed to StartTimer.
    static const engine::MethodTable table(Base::method_table(),
                                           {{"Delay_Relax", &ZUShootingActor::Delay_Relax},
                                            {"Delay_Attacking", &ZUShootingActor::Delay_Attacking}});
    return &table;
}

// The method bodies are in this source file, so a shooter over another Base needs its own line
// here.
template class ZUShootingActor<ZUBaseActor>;
template class ZUShootingActor<ZUPortal>;
