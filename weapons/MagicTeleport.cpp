/*
 * Runs a portal that removes enemies one at a time and brings them back later. InitInfo builds the
 * portal and the hit effects, Run waits a moment, and RealRun fixes the portal's place and starts
 * the timers that close it and switch the object off. While _isMagicing is set, update calls
 * TeleportStep at each interval. Each step that sends a minion away takes an effect from
 * m_effectList and starts two timers, one for TrashEffect to return the effect and one for
 * UnfreezeMinion to return the minion.
 */
#include "weapons/MagicTeleport.h"

#include "battle/ZUZOrderController.h"
#include "engine/App.h"
#include "engine/AudioSource.h"
#include "engine/MethodTable.h"
#include "engine/ResourceRegistry.h"

void MagicTeleport::InitInfo()
{
    game_object().set_world_position({0.0f, 0.0f, 0.0f});
    engine::ResourceRegistry& resources = engine::app().resources();
    _teleportGO = resources.instantiate(PORTAL_PATH, &game_object());
    if (engine::GameObject* portal = _teleportGO.get())
        portal->set_active(false);
    // The list holds only the free effects: TeleportStep takes one out and TrashEffect puts it
    // back.
    m_effectList.clear();
    for (int i = 0; i < NUM_EFFECTS; ++i)
        if (engine::GameObject* effect = resources.instantiate(HIT_PATH, &game_object())) {
            effect->set_active(false);
            m_effectList.push_back(effect);
        }
}

void MagicTeleport::Run(ZUBaseActor* attacker, int param0, int /*param1*/, int /*param2*/)
{
    _duration = static_cast<float>(param0) * 0.1f;
    _attacker = attacker;
    game_object().set_active(true);
    if (IWeaponHost* host = GetHost())
        host->Start_Timer(&game_object(), "RealRun", DELAY_REAL_RUN);
}

void MagicTeleport::RealRun()
{
    IWeaponHost* host = GetHost();
    ZUBaseActor* caster = _attacker.Get();
    if (!host || !caster)
        return;
    _isMagicing = true;
    _elapse = 0.0f;
    Vector2 pos;
    int point = 0;
    // A leading enemy still at its start (or none) would put the portal on
    // the enemy's own doorstep: open it two points before the end instead.
    if (!host->GetLastPosEnemyMinion(caster, pos, point) || point == 0)
        pos = host->GetPathPosLast(2);
    _posTeleport = pos;
    if (engine::GameObject* portal = _teleportGO.get()) {
        portal->set_world_position({pos.x, pos.y, ZUZOrderController::GetZOrderForUnder(pos)});
        portal->set_active(true);
    }
    PlaySound(m_sound_teleport);
    // The first step runs at once; as _elapse was just set to zero, the next waits for a full
    // interval.
    TeleportStep();
    host->Start_Timer(&game_object(), "StopTeleport", _duration);
    // With param0 30 the portal closes 3 s after opening and the object goes inactive at 8 s, well
    // after the last minion's return, which is due one second after its removal.
    host->Start_Timer(&game_object(), "FinishTeleport", _duration + FINISH_AFTER_STOP);
}

void MagicTeleport::update()
{
    if (!_isMagicing || !StepDue(_elapse, INTERVAL))
        return;
    TeleportStep();
}

void MagicTeleport::TeleportStep()
{
    IWeaponHost* host = GetHost();
    ZUBaseActor* caster = _attacker.Get();
    if (!host || !caster)
        return;
    // Squared distances are compared, which saves a square root. With radius 180 the limit is
    // 32400: an offset of (100, 140) gives 29600 and is inside, while (100, 150) gives 32500 and
    // is outside.
    const float radius2 = m_radius_effect * m_radius_effect;
    ZUBaseActor* chosen = nullptr;
    for (ZUBaseActor* minion : host->Get_AllAliveMinions()) {
        if (!minion->isDetectable() || !host->IsEnemy(caster, minion) || host->IsDungeonBossActor(minion))
            continue;
        const Vector2 d = minion->GetPos() - _posTeleport;
        if (d.x * d.x + d.y * d.y < radius2) {
            // The first match in the host's list order wins, not the one nearest to the centre.
            chosen = minion;
            break;
        }
    }
    // An effect is out for 0.7 s and a step comes every 0.3 s, so about three of the five are in
    // use at a time during one cast.
    if (!chosen || m_effectList.empty())
        return;
    engine::Ref<engine::GameObject> effectRef = m_effectList.back();
    m_effectList.pop_back();
    if (engine::GameObject* effect = effectRef.get()) {
        // The position is read before the minion is moved below, so that the effect shows where
        // the minion vanished.
        const Vector2 p = chosen->GetPos();
        effect->set_world_position({p.x, p.y, ZUZOrderController::GetZOrderForBullet(p)});
        effect->set_active(true);
        host->Start_TimerWith(&game_object(), "TrashEffect", EFFECT_TIME, engine::Value(effectRef));
    }
    // The timer carries a reference instead of a pointer, so UnfreezeMinion can tell when the
    // object no longer exists.
    host->Start_TimerWith(&game_object(), "UnfreezeMinion", TIME_FREEZE_AFTER_TELEPORT,
                          engine::Value(chosen->game_object().ref()));
    const float awayX = caster->IsAlliance() ? AWAY : -AWAY;
    // Moving the minion far away also takes it out of the circle, so the next step can pick
    // another.
    host->MoveMinionInstantly(chosen, Vector2{awayX, AWAY});
    PlaySound(m_sound_teleportEffect);
}

void MagicTeleport::UnfreezeMinion(const engine::Value& minion)
{
    IWeaponHost* host = GetHost();
    engine::Ref<engine::GameObject> object = minion.as_ref<engine::GameObject>();
    engine::GameObject* go = object.get();
    ZUBaseActor* actor = go ? go->get<ZUBaseActor>() : nullptr;
    if (!host || !actor)
        return;
    // An alliance minion restarts at the path's zero end, any other at its last end.
    host->MoveMinionInstantly(actor, actor->IsAlliance() ? host->GetPathPosZero(0) : host->GetPathPosLast(0));
}

void MagicTeleport::TrashEffect(const engine::Value& effect)
{
    engine::Ref<engine::GameObject> object = effect.as_ref<engine::GameObject>();
    if (engine::GameObject* go = object.get()) {
        go->set_active(false);
        m_effectList.push_back(object);
    }
}

void MagicTeleport::StopTeleport()
{
    // This stops new steps only; the timers already started for minions and effects still have to
    // run, so the object itself stays active until FinishTeleport.
    _isMagicing = false;
    if (engine::GameObject* portal = _teleportGO.get())
        portal->set_active(false);
}

void MagicTeleport::FinishTeleport() { game_object().set_active(false); }

void MagicTeleport::PlaySound(const std::string& clip)
{
    if (auto* audio = game_object().get<engine::AudioSource>())
        audio->play_one_shot(clip);
}

const engine::MethodTable* MagicTeleport::method_table() const
{
    // Methods that take a Value are listed beside the plain ones; the timers started with
    // Start_TimerWith supply that argument.
    static const engine::MethodTable table(ZUMagicSpell::method_table(),
                                           {{"RealRun", &MagicTeleport::RealRun},
                                            {"StopTeleport", &MagicTeleport::StopTeleport},
                                            {"FinishTeleport", &MagicTeleport::FinishTeleport},
                                            {"TrashEffect", &MagicTeleport::TrashEffect},
                                            {"UnfreezeMinion", &MagicTeleport::UnfreezeMinion}});
    return &table;
}
