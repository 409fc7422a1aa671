/*
 * Hands one status effect to minions directly, across the whole battle or inside an area.
 * Reset_Ability must come first, as it loads the host, owner, id and effect that the runs use.
 * Each run sorts friend from enemy with IsEffectableActor and takes a pooled effect from the host
 * through RunAbility. Direct and global runs end in Trash within the same call; an area stays
 * active, and update moves it, rechecks it and finally trashes it. The ability id ties an area to
 * the effects it started, so that RecheckArea can find them again on a minion.
 */
#include "weapons/ZUAbility.h"

#include <algorithm>
#include <string>

#include <spdlog/spdlog.h>

#include "battle/ZUBaseActor.h"
#include "data/Formula.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "weapons/IEffectable.h"
#include "weapons/ZUEffect.h"

namespace {

std::string NameOf(const ZUBaseActor* actor) { return actor ? actor->game_object().path() : std::string("null"); }

} // namespace

// A null actor gives null, as dynamic_cast does, so callers can test the actor and its type in one
// go.
IEffectable* ZUAbility::AsEffectable(ZUBaseActor* actor) { return dynamic_cast<IEffectable*>(actor); }

// The object is reused, so the timers, the follow target and the list of affected minions must all
// be cleared, or the last use would leak into this one.
void ZUAbility::Reset_Ability(IWeaponHost* gc, ZUBaseActor* owner, int id, const ZUEffectData& effectData)
{
    m_gc = gc;
    m_owner = owner;
    m_idAbility = id;
    m_effectData = effectData;
    m_typeAbility = Defs::TYPE_ABILIY::NONE;
    m_radius = 0.0f;
    m_duration = 0.0f;
    m_elapsedTime = 0.0f;
    m_dotUpdate_elapsedTime = 0.0f;
    m_isFollow = false;
    m_targetFollow.Reset();
    m_effectedActors.clear();
}

bool ZUAbility::IsEffectableActor(ZUBaseActor* target) const
{
    if (!AsEffectable(target))
        return false;
    IWeaponHost* gc = m_gc.get();
    const ZUBaseActor* owner = m_owner.Get();
    bool enemy = gc ? gc->IsEnemy(owner, target) : false;
    // The side and the kind must fit: a bad kind passes for an enemy and fails for a friend, a
    // good kind the other way round.
    return enemy ? !IsGoodAbility() : IsGoodAbility();
}

void ZUAbility::RunAbility(ZUBaseActor* target)
{
    // The carrier test comes first because it also catches a null target, which IsAlive could not
    // be called on.
    IEffectable* carrier = AsEffectable(target);
    if (!carrier || !target->IsAlive())
        return;
    IWeaponHost* gc = m_gc.get();
    ZUEffect* effect = gc ? gc->ReuseEffect() : nullptr;
    if (!effect)
        return; // a new battle is being built
    // The effect is given the ability's id, the key by which RecheckArea later asks the minion for
    // it.
    effect->ResetEffectInfo(gc, m_idAbility, carrier, m_effectData);
    effect->Run();
}

void ZUAbility::Trash()
{
    // The active flag doubles as the mark for being out of the pool, so a second call does not
    // hand the same object back twice.
    if (!game_object().active_self())
        return; // already back in the pool
    // Any type other than AREA makes update return at once.
    m_typeAbility = Defs::TYPE_ABILIY::NONE;
    if (IWeaponHost* gc = m_gc.get())
        gc->TrashAbility(this);
    else
        game_object().set_active(false);
}

void ZUAbility::RunAbility_Direct(ZUBaseActor* target)
{
    m_typeAbility = Defs::TYPE_ABILIY::TARGET;
    if (!IsEffectableActor(target)) {
        // A heal aimed at an enemy would heal it: wrong calls are refused.
        spdlog::error("좋은건 아군에, 나쁜건 적군에 적용해야함. 잘못옴. owner:{} target :{}", NameOf(m_owner.Get()),
                      NameOf(target));
    } else {
        RunAbility(target);
    }
    // The ability goes back to the pool even when the target was refused.
    Trash();
}

void ZUAbility::RunAbility_Global()
{
    m_typeAbility = Defs::TYPE_ABILIY::GLOBAL;
    if (IWeaponHost* gc = m_gc.get())
        for (ZUBaseActor* minion : gc->Get_AllAliveMinions())
            if (IsEffectableActor(minion))
                RunAbility(minion);
    Trash();
}

void ZUAbility::RunAbility_Area(ZUBaseActor* target, bool isFollow, Vector2 pos, float radius, float duration)
{
    m_typeAbility = Defs::TYPE_ABILIY::AREA;
    m_isFollow = isFollow;
    m_radius = radius;
    m_duration = duration;
    // A follower without a target is placed at pos, but the next update finds nobody to follow and
    // ends the area.
    if (isFollow) {
        m_targetFollow = target;
        Vector2 p = target ? target->GetPos() : pos;
        game_object().set_world_position({p.x, p.y, 0.0f});
    } else {
        game_object().set_world_position({pos.x, pos.y, 0.0f});
    }
    IWeaponHost* gc = m_gc.get();
    if (!gc)
        return;
    // The first pass tests the circle around pos, also for a follower.
    for (ZUBaseActor* minion : gc->Get_AllAliveMinions()) {
        if (IsEffectableActor(minion)
            && Formula::OverlapCircle_inCircle(pos, m_radius, minion->GetPos(), minion->GetRadius_self())) {
            RunAbility(minion);
            // The minion is listed even if RunAbility found no free effect; the next recheck then
            // misses the effect and drops the entry.
            m_effectedActors.emplace_back(minion);
        }
    }
}

Vector2 ZUAbility::GetCentre() const
{
    engine::Vec3 w = game_object().world_position();
    return {w.x, w.y};
}

std::vector<ZUBaseActor*> ZUAbility::GetEffectedActors() const
{
    std::vector<ZUBaseActor*> out;
    for (const ZUActorRef& ref : m_effectedActors)
        if (ZUBaseActor* actor = ref.Get())
            out.push_back(actor);
    return out;
}

bool ZUAbility::IsListed(const ZUBaseActor* minion) const
{
    return std::any_of(m_effectedActors.begin(), m_effectedActors.end(),
                       [minion](const ZUActorRef& ref) { return ref.Is(minion); });
}

void ZUAbility::update()
{
    if (m_typeAbility != Defs::TYPE_ABILIY::AREA)
        return;
    float dt = engine::delta_time();
    m_elapsedTime += dt;
    // The end is tested before the recheck. With a duration of 2 s, rechecks come near 0.5, 1.0
    // and 1.5 s, and the one due at 2.0 s no longer happens.
    if (m_elapsedTime >= m_duration) {
        Trash();
        return;
    }
    if (m_isFollow) {
        ZUBaseActor* follow = m_targetFollow.Get();
        if (!follow || !follow->IsAlive()) {
            Trash();
            return;
        }
        Vector2 p = follow->GetPos();
        game_object().set_world_position({p.x, p.y, 0.0f});
    }
    m_dotUpdate_elapsedTime += dt;
    if (m_dotUpdate_elapsedTime < TIME_DOT_UPDATE)
        return;
    // Set to zero rather than reduced by the interval, so the overshoot is lost and one long frame
    // causes a single recheck.
    m_dotUpdate_elapsedTime = 0.0f;
    RecheckArea();
}

void ZUAbility::RecheckArea()
{
    IWeaponHost* gc = m_gc.get();
    if (!gc)
        return;
    // Minions that died or were reused drop out of the list.
    std::erase_if(m_effectedActors, [](const ZUActorRef& ref) { return !ref.Get(); });
    Vector2 centre = GetCentre();
    for (ZUBaseActor* minion : gc->Get_AllAliveMinions()) {
        // This test uses the oval overlap around the object's current centre, which for a follower
        // has moved since the first pass.
        if (!IsEffectableActor(minion)
            || !Formula::OverlapOval_inCircle(centre, m_radius, minion->GetPos(), minion->GetRadius_self()))
            continue;
        // A listed minion whose effect has ended is only taken off the list in this pass. If it is
        // still inside at the next recheck, half a second later, it counts as new and gets a fresh
        // effect.
        if (IsListed(minion)) {
            ZUEffect* effect = AsEffectable(minion)->GetEffectFromId(m_idAbility);
            if (!effect)
                std::erase_if(m_effectedActors, [minion](const ZUActorRef& ref) { return ref.Is(minion); });
            else
                effect->Continue_NearEffect();
        } else {
            RunAbility(minion);
            m_effectedActors.emplace_back(minion);
        }
    }
}
