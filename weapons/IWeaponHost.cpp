/*
 * Supplies the default battle behaviour behind weapons, effects and abilities. The searches take a
 * list of alive actors from the host, filter it by side and detectability, and pick a random or
 * the nearest match, while the attacks end in the target's ApplyDamage. The remaining defaults
 * answer null, zero or false, or drop the call, so callers must cope with an empty answer.
 */
#include "weapons/IWeaponHost.h"

#include <algorithm>
#include <limits>

#include "battle/ZUAllyController.h"
#include "battle/ZUBaseActor.h"
#include "data/Formula.h"
#include "engine/Random.h"

bool IWeaponHost::IsEnemy(const ZUBase* caller, const ZUBase* other) const
{
    return ZUAllyController::IsEnemy(caller, other);
}

void IWeaponHost::Attack_Direct(ZUBaseActor* attacker, ZUBaseActor* target, int atkF, int atkJ, bool isMagic)
{
    if (target)
        target->ApplyDamage(attacker, atkF, atkJ, isMagic);
}

ZUBaseActor* IWeaponHost::DetectRandomAlliance(ZUBaseActor* caller, bool isInDetectArea)
{
    if (!caller)
        return nullptr;
    const std::vector<ZUBaseActor*> alive = Get_AllAliveMinions();
    const int count = static_cast<int>(alive.size());
    // An empty list must leave here, since the modulo below would divide by zero.
    if (count == 0)
        return nullptr;
    const int start = engine::rng().range_int(0, count);
    for (int k = 0; k < count; ++k) {
        // The scan wraps round, so each minion is tried once: with 3 minions and start 2 the order
        // is 2, 0, 1. The first match wins.
        ZUBaseActor* m = alive[static_cast<size_t>((start + k) % count)];
        // The caller is accepted before the reach test, so it can be picked without being in its
        // own reach.
        if (m->isDetectable() && (!isInDetectArea || m == caller || caller->IsOn_reachDetect(m)) && !IsEnemy(caller, m))
            return m;
    }
    return nullptr;
}

namespace {

float Dist2(const ZUBaseActor* a, const ZUBaseActor* b) { return Formula::LengthDoubleVector2(a->GetPos(), b->GetPos()); }

} // namespace

bool IWeaponHost::DetectClosestAlliance(ZUBaseActor* caller, ZUBaseActor*& target, ZUBaseActor* exclusiveActor,
                                        ZUBaseActor* exclusiveActor2)
{
    target = nullptr;
    if (!caller)
        return false;
    float best = std::numeric_limits<float>::max();
    for (ZUBaseActor* a : Get_AllAliveActors()) {
        if (a == caller || a == exclusiveActor || a == exclusiveActor2 || !a->isDetectable() || IsEnemy(caller, a))
            continue;
        const float d = Dist2(caller, a);
        // The first candidate is taken whatever its distance. After that only a strictly nearer
        // one replaces it, so ties keep the earlier actor in the list.
        if (!target || d < best) {
            best = d;
            target = a;
        }
    }
    return target != nullptr;
}

bool IWeaponHost::DetectClosestEnemy(ZUBaseActor* caller, ZUBaseActor*& target,
                                     const std::vector<ZUBaseActor*>* exclusives)
{
    target = nullptr;
    if (!caller)
        return false;
    // Starting from the reach makes one comparison do both jobs. With a start of 25 and distances
    // 30, 16, 9, 16, the 30 is refused, then 16 and 9 are taken in turn, and the last 16 loses. An
    // enemy exactly at the reach is not found.
    float best = caller->GetReach_DetectDouble();
    for (ZUBaseActor* a : Get_AllAliveActors()) {
        if (a->IsTower() || !a->isDetectable() || !IsEnemy(caller, a))
            continue;
        if (exclusives && std::find(exclusives->begin(), exclusives->end(), a) != exclusives->end())
            continue;
        const float d = Dist2(caller, a);
        if (d < best) {
            best = d;
            target = a;
        }
    }
    return target != nullptr;
}

void IWeaponHost::Attack_Broad_object(const ZUBase* spawner, int atkF, int atkJ, bool isMagic, Vector2 pos,
                                      float radius, bool isOnlyEnemy, bool isExceptPortal)
{
    for (ZUBaseActor* actor : Get_AllAliveActors()) {
        // The list was fetched before the loop, so an actor killed by an earlier hit of this same
        // pass can still be in it.
        if (!actor->IsAlive())
            continue;
        if (isOnlyEnemy && !IsEnemy(spawner, actor))
            continue;
        if (isExceptPortal && IsHero(actor))
            continue;
        const Vector2 d = actor->GetPos() - pos;
        const float reach = radius + actor->GetRadius_self();
        // Comparing squares avoids a square root. With radius 3 and an actor radius of 2 the reach
        // is 5: an offset of (3, 3) gives 18 < 25 and hits, while (3, 4) gives 25 and circles that
        // just touch do not count.
        if (d.x * d.x + d.y * d.y < reach * reach)
            actor->ApplyDamage(atkF, atkJ, isMagic);
    }
}

// The outputs are left untouched, so callers must test the result before reading them.
bool IWeaponHost::GetAttackCircle(const ZUBaseActor* /*actor*/, Vector2& /*pos*/, float& /*radius*/)
{
    // Only the battle controller knows its minions' attack points.
    return false;
}

void IWeaponHost::Stop_Timer(engine::GameObject* /*target*/, const std::string& /*func*/)
{
    // A host without cancellable timers: callers ignore late calls instead.
}

ZUBaseActor* IWeaponHost::GetLeader(bool /*isEnemy*/) const { return nullptr; }

ZUBaseActor* IWeaponHost::SpawnMagicMinion(Defs::ZUALLY_TYPE /*ally*/, const ZUMinionData& /*mbi*/) { return nullptr; }

ZUBaseActor* IWeaponHost::SpawnMagicInstanceMinion(Defs::ZUALLY_TYPE /*ally*/, const ZUMinionData& /*mbi*/,
                                                   Vector2 /*pos*/)
{
    return nullptr;
}

ZUBaseActor* IWeaponHost::DetectStrongestEnemyGlobal(ZUBaseActor* /*caller*/) { return nullptr; }

bool IWeaponHost::GetLastPosEnemyMinion(ZUBaseActor* /*caller*/, Vector2& pos, int& pointEnemy)
{
    // Both outputs are cleared even though the answer is false, so no stale position survives in
    // the caller.
    pos = {};
    pointEnemy = 0;
    return false;
}

Vector2 IWeaponHost::GetPathPosZero(int /*index*/) const { return {}; }

Vector2 IWeaponHost::GetPathPosLast(int /*index*/) const { return {}; }

void IWeaponHost::Start_TimerWith(engine::GameObject* /*target*/, const std::string& /*func*/, float /*dur*/,
                                  const engine::Value& /*obj*/)
{
    // A host without timers that carry an argument: the call is dropped.
}
