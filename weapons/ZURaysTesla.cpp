/*
 * Sends pooled beams along a chain of up to three targets, with two timers spacing the jumps.
 * ResetInfo fires the first beam; NextTarget0 and NextTarget1 each look for another target and
 * fire from the core of the last one. Two pieces of state decide when the chain may go home:
 * m_isJumpPending, while a jump may still come, and m_out, the beams not yet back. EndJumps and
 * TrashRangeWeapon each change one of them and then ask ReturnWhenDone, so whichever happens last
 * releases the chain.
 */
#include "weapons/ZURaysTesla.h"

#include <algorithm>

#include "data/Formula.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/ResourceRegistry.h"
#include "weapons/ZUWeaponMaker.h"

const engine::MethodTable* ZURaysTesla::method_table() const
{
    static const engine::MethodTable table(nullptr, {{"NextTarget0", &ZURaysTesla::NextTarget0},
                                                     {"NextTarget1", &ZURaysTesla::NextTarget1},
                                                     {"DelayFinished", &ZURaysTesla::DelayFinished}});
    return &table;
}

void ZURaysTesla::InitInfo(int index, IWeapon* trasher)
{
    ZUWeapon::InitInfo(index, trasher);
    m_rangePool.Clear();
    m_allRays.clear();
    m_out.clear();
    IWeaponHost* gc = m_gc.get();
    engine::GameObject* root = gc ? gc->GetAllObjectsRoot() : nullptr;
    const std::string path = ZUWeaponMaker::TemplatePath(INDEX_SKILL_RAY_TESLA);
    for (int i = 0; i < RAY_COUNT; ++i) {
        engine::GameObject* go = engine::app().resources().instantiate(path, root);
        ZUWeapon* ray = go ? go->get<ZUWeapon>() : nullptr;
        // A template that yields no weapon is skipped, so the pool may hold fewer than RAY_COUNT
        // beams.
        if (!ray)
            continue;
        // The host goes in before InitInfo, because the ray looks up the root for its hit effect
        // through it. Passing this as the trasher brings finished beams back to the chain instead
        // of its owner.
        ray->SetHost(gc);
        ray->InitInfo(index, this);
        m_rangePool.AddItemsToPool(go, ray);
        m_allRays.emplace_back(ray);
    }
}

std::vector<ZUWeapon*> ZURaysTesla::GetAllRays() const
{
    std::vector<ZUWeapon*> out;
    for (const auto& ref : m_allRays)
        if (ZUWeapon* ray = ref.get())
            out.push_back(ray);
    return out;
}

bool ZURaysTesla::IsOut(const ZUWeapon* ray) const
{
    return std::any_of(m_out.begin(), m_out.end(), [ray](const engine::Ref<ZUWeapon>& r) { return r.get() == ray; });
}

void ZURaysTesla::ResetInfo(ZUBaseActor* target, ZUBaseActor* attacker, Vector2 posStart)
{
    SetBulletPos(posStart);
    m_target = target;
    m_attacker = attacker;
    m_attackerRays = attacker;
    m_nextTarget.Reset();
    // Must be set before the first beam is fired. A beam without a host returns inside FireRay,
    // and with nothing pending that return would send the chain home too early.
    m_isJumpPending = true;
    FireRay(target, posStart);
    if (IWeaponHost* gc = m_gc.get())
        gc->Start_Timer(&game_object(), "NextTarget0", JUMP_DELAY);
    else
        EndJumps();
}

void ZURaysTesla::FireRay(ZUBaseActor* target, Vector2 from)
{
    // All three beams still out: this one is not fired.
    ZUWeapon* ray = m_rangePool.ReuseItem();
    if (!ray)
        return;
    ray->game_object().set_active(true);
    // Listed before ResetInfo because the beam may come back during that call, and
    // TrashRangeWeapon ignores a beam not in m_out.
    m_out.emplace_back(ray);
    ray->SetAtk(m_value.m_atkF, m_value.m_atkJ, 0.0f);
    ray->ResetInfo(target, m_attackerRays.Get(), from);
}

// The side is read from the first target, so the same leader is left out of both jumps.
ZUBaseActor* ZURaysTesla::LeaderOfTargetSide() const
{
    IWeaponHost* gc = m_gc.get();
    const ZUBaseActor* target = m_target.Get();
    if (!gc || !target)
        return nullptr;
    return target->GetAllyIndex() == Defs::ZUALLY_TYPE::ALLIANCE ? gc->GetHero() : gc->GetEnemyHero();
}

// The distance test compares squares, with a limit of 400 * 400 = 160000: a jump of (300, 200)
// gives 130000 and passes, while (300, 300) gives 180000 and fails. If the nearest ally is too
// far, no other is tried.
ZUBaseActor* ZURaysTesla::NextInReach(ZUBaseActor* from, ZUBaseActor* exclusive)
{
    IWeaponHost* gc = m_gc.get();
    if (!gc || !from)
        return nullptr;
    ZUBaseActor* next = nullptr;
    if (!gc->DetectClosestAlliance(from, next, exclusive, LeaderOfTargetSide()) || !next)
        return nullptr;
    // The nearest first; only then the length of the jump, core to core.
    if (Formula::LengthDoubleVector2(from->GetPos_Core(), next->GetPos_Core()) > DISTANCE_RAY * DISTANCE_RAY)
        return nullptr;
    return next;
}

void ZURaysTesla::NextTarget0()
{
    ZUBaseActor* from = m_target.Get();
    // A first target that is gone makes this return null, so from is read below only when it
    // exists.
    ZUBaseActor* next = NextInReach(from, nullptr);
    if (!next) {
        EndJumps();
        return;
    }
    m_nextTarget = next;
    FireRay(next, from->GetPos_Core());
    if (IWeaponHost* gc = m_gc.get())
        gc->Start_Timer(&game_object(), "NextTarget1", JUMP_DELAY);
    else
        EndJumps();
}

void ZURaysTesla::NextTarget1()
{
    ZUBaseActor* from = m_nextTarget.Get();
    if (ZUBaseActor* next = NextInReach(from, m_target.Get()))
        FireRay(next, from->GetPos_Core());
    EndJumps();
}

void ZURaysTesla::EndJumps()
{
    m_isJumpPending = false;
    ReturnWhenDone();
}

void ZURaysTesla::ReturnWhenDone()
{
    if (!m_isJumpPending && m_out.empty())
        DelayFinished();
}

void ZURaysTesla::TrashRangeWeapon(ZUWeapon* range)
{
    if (!range || !IsOut(range))
        return; // not one of ours in flight: a second return is ignored
    // Refs whose beam no longer exists are dropped in the same pass; left in, they would keep
    // m_out from ever becoming empty.
    std::erase_if(m_out, [range](const engine::Ref<ZUWeapon>& r) { return r.get() == range || !r.get(); });
    m_rangePool.TrashItem(&range->game_object(), range);
    ReturnWhenDone();
}

void ZURaysTesla::DelayFinished() { Trash(); }
