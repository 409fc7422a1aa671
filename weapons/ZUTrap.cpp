/*
 * Once InitTrapInfo has hidden the trap, update polls the host for an enemy; the first one found
 * becomes the target, and MakeDie reveals the trap, kills it and starts a timer. That timer
 * reaches Explosion by name through the method table, which places the hit effect and leaves the
 * area damage to ApplyAttack. The battle is held through a Ref, so it is looked up again before
 * each use.
 */
#include "weapons/ZUTrap.h"

#include "battle/IActorHost.h"
#include "engine/App.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/ResourceRegistry.h"
#include "engine/tween/Tweens.h"
#include "weapons/ZUCameraShake.h"

const engine::MethodTable* ZUTrap::method_table() const
{
    static const engine::MethodTable table(nullptr, {{"Explosion", &ZUTrap::Explosion}});
    return &table;
}

void ZUTrap::InitTrapInfo(IWeaponHost* gc, Defs::ZUALLY_TYPE allyIndex, int atkF, int atkJ)
{
    m_weaponHost = gc;
    SetHost(dynamic_cast<IActorHost*>(gc));
    SetAllyIndex(allyIndex);
    // Carried across InitActorInfo so that a value given through SetReach beforehand survives the
    // call.
    const float reach = m_reach_detect;
    InitActorInfo();
    m_reach_detect = reach;
    m_hp.AssignIntNum(HP);
    m_currentHp.AssignIntNum(HP);
    m_atkF = atkF;
    m_atkJ = atkJ;
    ZUBaseActor::ResetInfo();
    // A repeated setup keeps the hit object it has; if instantiate fails, m_hit stays null and
    // Explosion skips the effect.
    if (!m_hit) {
        if (engine::GameObject* hit = engine::app().resources().instantiate(HIT_PATH, &game_object())) {
            m_hit = hit->get<ZUHit>();
            hit->set_active(false);
        }
    }
    engine::tween::color_to(game_object(), engine::Color{1.0f, 1.0f, 1.0f, 0.0f}, 0.0f);
    SetCloaking(true);
}

void ZUTrap::update()
{
    ZUBaseActor::update();
    // Keeps a dead trap from detecting again while its explosion is pending.
    if (!IsAlive())
        return;
    IActorHost* host = GetHost();
    if (ZUBaseActor* found = host ? host->DetectEnemyMinion(this) : nullptr) {
        SetTarget(found);
        MakeDie();
    }
}

void ZUTrap::MakeDie()
{
    if (auto* audio = game_object().get<engine::AudioSource>()) {
        if (!m_sound_destroy.empty())
            audio->set_clip(m_sound_destroy);
        audio->play();
    }
    SetUnderPos(GetPos());
    SetCloaking(false);
    engine::tween::color_to(game_object(), engine::Color{1.0f, 1.0f, 1.0f, 1.0f}, 0.0f);
    engine::tween::shake_rotation(game_object(), SHAKE_DEGREES, EXPLOSION_DELAY);
    RealDie(TRASH_DELAY);
    // Started after the death, which stops the trap's timers.
    if (IWeaponHost* gc = m_weaponHost.get())
        gc->Start_Timer(&game_object(), "Explosion", EXPLOSION_DELAY);
}

void ZUTrap::Explosion()
{
    engine::tween::color_to(game_object(), engine::Color{1.0f, 1.0f, 1.0f, 0.0f}, 0.0f);
    if (ZUHit* hit = m_hit.get()) {
        hit->SetBulletPos(GetPos());
        hit->game_object().set_active(true);
        hit->Hit(GetTarget(), false);
    }
    ApplyAttack();
}

void ZUTrap::ApplyAttack()
{
    if (IWeaponHost* gc = m_weaponHost.get())
        gc->Attack_Broad_object(this, m_atkF, m_atkJ, false, GetPos(), m_radius_multiDamage, true, false);
    ZUCameraShake::ShakeWeak();
}
