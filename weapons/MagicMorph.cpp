/*
 * Runs one morph as a chain of named timers on its game object. Run clears the last cast and calls
 * Fire, which picks the target and starts Delay_Morph and Done_Morph together; Done_Morph in turn
 * starts Finish_Morph and, if the sheep is alive, Delay_Morph_Done. The steps that use the actors
 * look them up afresh through their references, as an actor may be gone by then. _isMoving and
 * _isTrackSheep tell update whether to follow anyone, and whom.
 */
#include "weapons/MagicMorph.h"

#include "battle/ZUZOrderController.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/anim/Animator.h"
#include "state/ZUMinionData.h"

void MagicMorph::InitInfo() { m_anim = game_object().get<engine::Animator>(); }

void MagicMorph::Run(ZUBaseActor* attacker, int /*param0*/, int /*param1*/, int /*param2*/)
{
    _isMoving = false;
    _isTrackSheep = false;
    _attacker = attacker;
    m_minionTarget.Reset();
    m_sheep.Reset();
    // The object goes active before Fire, because Fire is what switches it off again when it finds
    // no target. The shot sound plays in either case.
    game_object().set_active(true);
    PlaySound(m_sound_shot);
    Fire();
}

void MagicMorph::Fire()
{
    IWeaponHost* host = GetHost();
    ZUBaseActor* caster = _attacker.Get();
    ZUBaseActor* target = host && caster ? host->DetectStrongestEnemyGlobal(caster) : nullptr;
    if (!target) {
        game_object().set_active(false);
        return;
    }
    m_minionTarget = target;
    FollowAtBulletDepth(target);
    if (engine::Animator* anim = m_anim.get())
        anim->set_trigger(TRIGGER_BOLT);
    // Both delays count from the cast: with the default values the sheep appears at 0.6 s,
    // Done_Morph runs at 10 s and Finish_Morph at 10.6 s.
    host->Start_Timer(&game_object(), "Delay_Morph", m_timeMorphAnimation);
    host->Start_Timer(&game_object(), "Done_Morph", m_timeMorphing);
    _isMoving = true;
}

void MagicMorph::update()
{
    if (!_isMoving)
        return;
    // This branch must not fall through to the target, which by now waits far off the map. Once
    // the sheep is dead the object stays where it last was.
    if (_isTrackSheep) {
        ZUBaseActor* sheep = m_sheep.Get();
        if (sheep && sheep->IsAlive())
            FollowAtBulletDepth(sheep);
        return;
    }
    if (ZUBaseActor* target = m_minionTarget.Get())
        FollowAtBulletDepth(target);
}

void MagicMorph::FollowAtBulletDepth(const ZUBaseActor* actor)
{
    const Vector2 p = actor->GetPos_Core();
    game_object().set_world_position({p.x, p.y, ZUZOrderController::GetZOrderForBullet(p)});
}

void MagicMorph::Delay_Morph()
{
    IWeaponHost* host = GetHost();
    ZUBaseActor* caster = _attacker.Get();
    ZUBaseActor* target = m_minionTarget.Get();
    if (!host || !caster || !target)
        return;
    // The sheep joins the target's side but takes its level from the caster's strength.
    const ZUMinionData record(host->NewTransientMinionId(), SHEEP_INDEX, SHEEP_RANK, GetStrengthLevel(host, caster), 0,
                              false);
    // The sheep is spawned before the minion is moved away, since it takes over the minion's
    // current position.
    m_sheep = host->SpawnMagicInstanceMinion(target->GetAllyIndex(), record, target->GetPos());
    PlaySound(m_sound_sheep);
    const float awayX = caster->IsAlliance() ? AWAY : -AWAY;
    host->MoveMinionInstantly(target, Vector2{awayX, AWAY});
    host->TakeOutOfAliveLists(target);
    _isTrackSheep = true;
}

void MagicMorph::Done_Morph()
{
    IWeaponHost* host = GetHost();
    if (!host)
        return;
    ZUBaseActor* sheep = m_sheep.Get();
    if (sheep && sheep->IsAlive()) {
        host->Start_Timer(&game_object(), "Delay_Morph_Done", m_timeMorphAnimation);
        if (engine::Animator* anim = m_anim.get())
            anim->set_trigger(TRIGGER_BOLT);
    } else if (ZUBaseActor* target = m_minionTarget.Get()) {
        // The sheep was killed: so is the minion it stood for.
        host->KillMinionForGood(target);
    }
    host->Start_Timer(&game_object(), "Finish_Morph", m_timeMorphAnimation);
}

void MagicMorph::Delay_Morph_Done()
{
    // Cleared before the early return, so that tracking ends even when the minion is gone.
    _isTrackSheep = false;
    IWeaponHost* host = GetHost();
    ZUBaseActor* target = m_minionTarget.Get();
    ZUBaseActor* sheep = m_sheep.Get();
    if (!host || !target)
        return;
    // The sheep's position is read here, before the sheep itself is moved away and killed below.
    if (sheep)
        host->MoveMinionInstantly(target, sheep->GetPos());
    host->PutBackInAliveLists(target);
    if (sheep) {
        host->MoveMinionInstantly(sheep, Vector2{AWAY, AWAY});
        host->KillMinionForGood(sheep);
    }
}

void MagicMorph::Finish_Morph()
{
    _isMoving = false;
    game_object().set_active(false);
}

void MagicMorph::PlaySound(const std::string& clip)
{
    if (auto* audio = game_object().get<engine::AudioSource>())
        audio->play_one_shot(clip);
}

const engine::MethodTable* MagicMorph::method_table() const
{
    // The names must match the strings given to Start_Timer. The table is built on the first call
    // and shared by all instances.
    static const engine::MethodTable table(ZUMagicSpell::method_table(),
                                           {{"Delay_Morph", &MagicMorph::Delay_Morph},
                                            {"Done_Morph", &MagicMorph::Done_Morph},
                                            {"Delay_Morph_Done", &MagicMorph::Delay_Morph_Done},
                                            {"Finish_Morph", &MagicMorph::Finish_Morph}});
    return &table;
}
