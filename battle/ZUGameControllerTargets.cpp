// ZUGameController: the alive lists, spawning, the targeting queries, the
// attacks, death and reuse, the kill reward and the effect and ability pools.
#include <spdlog/spdlog.h>

#include <limits>

#include "battle/IMinion.h"
#include "battle/PathController.h"
#include "battle/ZUBaseActor.h"
#include "battle/ZUGameController.h"
#include "battle/ZUMinion.h"
#include "data/Formula.h"
#include "data/ZUDataManager.h"
#include "engine/Objects.h"
#include "engine/Preferences.h"
#include "engine/ResourceRegistry.h"
#include "engine/Time.h"
#include "engine/Random.h"
#include "state/ZULocalUser.h"
#include "weapons/ZUWeaponTemplates.h"

namespace {

// The squared distance, which saves a square root. It may only be compared with squared reaches:
// points 3 and 4 apart on the axes give 25, not 5.
float Dist2(const ZUBase* a, const ZUBase* b) { return Formula::LengthDoubleVector2(a->GetPos(), b->GetPos()); }

// A null list means that nobody is excluded.
bool Excluded(const ZUBaseActor* actor, const std::vector<ZUBaseActor*>* exclusives)
{
    if (!exclusives)
        return false;
    for (const ZUBaseActor* e : *exclusives)
        if (e == actor)
            return true;
    return false;
}

// The one-result form of a query that fills in its target (left null when
// nothing is found).
template <class Query>
ZUBaseActor* TargetOrNull(Query query)
{
    ZUBaseActor* target = nullptr;
    query(target);
    return target;
}

// Copies the list into plain pointers and leaves out references whose object is gone. Callers walk
// this copy, so changes to the real list during the walk, for example while damage is dealt, do
// not break their loop. The pointers are meant for immediate use and should not be stored.
std::vector<ZUBaseActor*> Live(const std::vector<engine::Ref<ZUBaseActor>>& list)
{
    std::vector<ZUBaseActor*> out;
    out.reserve(list.size());
    for (const auto& ref : list)
        if (ZUBaseActor* actor = ref.get())
            out.push_back(actor);
    return out;
}

// Removes one entry at most and does nothing if the actor is absent. It erases in place rather
// than swapping with the last entry, because several queries below depend on list order.
void RemoveFirst(std::vector<engine::Ref<ZUBaseActor>>& list, const ZUBaseActor* actor)
{
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == actor) {
            list.erase(it);
            return;
        }
}

} // namespace

// ---- Sides and lists -----------------------------------------------------------

bool ZUGameController::IsEnemy(const ZUBase* caller, const ZUBase* other) const
{
    return ZUAllyController::IsEnemy(caller, other);
}

// "Hero" here means the leader of either side, be it a portal or a dungeon boss. The null test
// comes first, so a null argument does not match a leader that is missing.
bool ZUGameController::IsHero(const ZUBase* test) const
{
    return test && (test == m_hero.get() || test == m_enemyHero.get());
}

std::vector<ZUBaseActor*> ZUGameController::Get_AllAliveActors() { return Live(m_allAlive_Actors); }
std::vector<ZUBaseActor*> ZUGameController::AliveActors() const { return Live(m_allAlive_Actors); }
std::vector<ZUBaseActor*> ZUGameController::Get_AllAliveMinions() { return Live(m_allAliveMinions); }
std::vector<ZUBaseActor*> ZUGameController::AliveMinions() const { return Live(m_allAliveMinions); }

void ZUGameController::AddActor_fromAllAliveActors(ZUBaseActor* ba)
{
    if (ba)
        m_allAlive_Actors.emplace_back(ba);
}

void ZUGameController::Add_Minion_AllAliveMinions(ZUBaseActor* minion)
{
    if (minion)
        m_allAliveMinions.emplace_back(minion);
}

void ZUGameController::RemoveActor_fromAllAliveActors(ZUBaseActor* ba) { RemoveFirst(m_allAlive_Actors, ba); }
void ZUGameController::Remove_Minion_AllAliveMinions(ZUBaseActor* minion) { RemoveFirst(m_allAliveMinions, minion); }

// Portals and towers stand in the actor list only, so the minion list is searched just for
// minions.
void ZUGameController::RemoveActor(ZUBaseActor* actor)
{
    RemoveFirst(m_allAlive_Actors, actor);
    if (AsMinion(actor))
        RemoveFirst(m_allAliveMinions, actor);
}

IMinion* ZUGameController::AsMinion(ZUBaseActor* actor) { return dynamic_cast<IMinion*>(actor); }

// ---- Spawning ------------------------------------------------------------------

IMinion* ZUGameController::UseServant(int minionIndex, bool isHero)
{
    // The range is checked before the pool is touched, because the [] below creates an entry for
    // whatever index it is given.
    if (minionIndex > ZUDataManager::Instance().GetMinionMaxIndex() || minionIndex < 0)
        return nullptr;
    auto& stack = m_servantPool[minionIndex];
    IMinion* minion = nullptr;
    // Takes pooled objects from the back until one gives a minion. References whose object has
    // been destroyed are thrown away on the way.
    while (!stack.empty() && !minion) {
        engine::GameObject* obj = stack.back().get();
        stack.pop_back();
        if (!obj)
            continue;
        // TrashDone and AddServantToPool store their objects inactive, so a reused one has to be
        // switched on again.
        obj->set_active(true);
        minion = obj->get<IMinion>();
    }
    if (!minion) {
        engine::GameObject* obj = engine::app().resources().instantiate(
            MINION_PATH_FORMAT + std::to_string(minionIndex), m_allObjects.get());
        minion = obj ? obj->get<IMinion>() : nullptr;
        if (!minion) {
            spdlog::error("ZUGameController: no minion in \"{}{}\"", MINION_PATH_FORMAT, minionIndex);
            return nullptr;
        }
        // Host and index data are set only on a new object. A pooled one keeps them, which works
        // because the pool is keyed by the same minion index.
        minion->Actor().SetHost(this);
        minion->InitMinionInfo(minionIndex);
    }
    ZUBaseActor& actor = minion->Actor();
    // The minion is in the alive lists from here on, before the caller has given it a side or a
    // position, so a spawn method must finish its setup at once. With isHero it joins the actors
    // only.
    AddActor_fromAllAliveActors(&actor);
    if (!isHero)
        Add_Minion_AllAliveMinions(&actor);
    return minion;
}

// Builds a minion ahead of time and stores it inactive, without entering it in the alive lists, so
// that a later UseServant need not instantiate one.
void ZUGameController::AddServantToPool(int minionIndex)
{
    if (minionIndex > ZUDataManager::Instance().GetMinionMaxIndex() || minionIndex < 0)
        return;
    auto& stack = m_servantPool[minionIndex];
    engine::GameObject* obj = engine::app().resources().instantiate(MINION_PATH_FORMAT + std::to_string(minionIndex),
                                                                    m_allObjects.get());
    IMinion* minion = obj ? obj->get<IMinion>() : nullptr;
    if (!minion) {
        // An object without a minion is destroyed, or it would stay behind under m_allObjects.
        if (obj)
            engine::destroy(obj);
        spdlog::error("ZUGameController: no minion in \"{}{}\"", MINION_PATH_FORMAT, minionIndex);
        return;
    }
    obj->set_active(false);
    minion->Actor().SetHost(this);
    minion->InitMinionInfo(minionIndex);
    stack.emplace_back(obj);
}

// Uses find, since [] would add an empty entry and is not allowed on a const map. The count takes
// in references whose object may be gone by now.
size_t ZUGameController::GetPooledServantCount(int minionIndex) const
{
    auto it = m_servantPool.find(minionIndex);
    return it == m_servantPool.end() ? 0 : it->second.size();
}

// Places the minion 50 to 80 units from its base on both axes, the base being the spawner or else
// the side's leader. With an own leader at (100, 0), r = 60 and m = 70, it appears at (160, 70) or
// (160, -70). Returns null when UseServant has no minion to give.
IMinion* ZUGameController::SpawnMinion(Defs::ZUALLY_TYPE ally, const ZUMinionData& mbi, bool isPvpEnemy, int numberPvp,
                                       ZUBaseActor* spawner, bool isNoEffectRelic)
{
    const bool own = ally == Defs::ZUALLY_TYPE::ALLIANCE;
    const float r = engine::rng().range_float(50.0f, 80.0f);
    Vector2 base;
    float dx = r;
    if (spawner) {
        base = spawner->GetPos();
    } else {
        ZUBaseActor* leader = own ? m_hero.get() : m_enemyHero.get();
        base = leader ? leader->GetPos() : Vector2{};
    }
    // Enemies step to the left of their base, towards the own side, unless the map is flipped. A
    // leader at (900, 0) with r = 60 puts them at x = 840, or at 960 on a flipped map.
    if (!own && !m_isFlipBoss)
        dx = -r;
    const float m = engine::rng().range_float(50.0f, 80.0f);
    const float dy = engine::rng().range_float(-1.0f, 1.0f) > 0.0f ? -m : m;

    IMinion* minion = UseServant(mbi._index, false);
    if (!minion)
        return nullptr;
    // Every spawn says it: a pooled object must not keep a summon's flag.
    minion->SetNoEffectRelic(isNoEffectRelic);
    // The offset that places the minion is also handed over as its path offset.
    minion->SetInitOffsetPath({dx, dy});
    minion->SetHead(ally == Defs::ZUALLY_TYPE::ENEMY);
    minion->ResetServantInfo(ally, mbi, {base.x + dx, base.y + dy}, false);
    minion->TransiteSpawn();
    if (isPvpEnemy)
        minion->SetIngmaeMenuElement(true, numberPvp);
    return minion;
}

void ZUGameController::SpawnMinion(const ZUMinionData& record)
{
    SpawnMinion(Defs::ZUALLY_TYPE::ALLIANCE, record, false, 0, nullptr, false);
}

// Puts the minion exactly at posSpawn, without the random offset that SpawnMinion adds.
IMinion* ZUGameController::SpawnInstanceMinion(Defs::ZUALLY_TYPE ally, const ZUMinionData& mbi, Vector2 posSpawn)
{
    IMinion* minion = UseServant(mbi._index, false);
    if (!minion)
        return nullptr;
    minion->SetHead(ally == Defs::ZUALLY_TYPE::ENEMY);
    minion->ResetServantInfo(ally, mbi, posSpawn, false);
    minion->TransiteSpawn();
    return minion;
}

// The boss goes through UseServant with isHero false, so it stands in the minion list as well,
// unlike a portal that leads its side.
IMinion* ZUGameController::SpawnDungeonBoss(Defs::ZUALLY_TYPE ally, const ZUMinionData& mbi)
{
    IMinion* minion = UseServant(mbi._index, false);
    if (!minion)
        return nullptr;
    // The boss takes the place of the enemy portal at the end of path 1, with y lowered by 20.
    Vector2 pos = m_pathC->GetPos_AtLastPoint(1);
    pos.y -= 20.0f;
    minion->SetHead(ally == Defs::ZUALLY_TYPE::ENEMY);
    minion->ResetServantInfo(ally, mbi, pos, true);
    minion->TransiteSpawn();
    return minion;
}

// ---- Positions -------------------------------------------------------------------

Vector2 ZUGameController::GetCameraPos() const
{
    const PathController* path = m_pathC.get();
    const int count = path ? path->GetCountPoints() : 0;
    if (count == 0)
        return {};
    // Looks for the own minion that has come furthest along the path: with indexes 3 and 7 the
    // camera goes to point 7. Starting from 0 means that without own minions it rests at the first
    // point. The clamp keeps an index from outside this path within its points.
    int best = 0;
    for (ZUBaseActor* actor : AliveMinions())
        if (actor->IsAlliance())
            if (IMinion* minion = AsMinion(actor))
                best = std::max(best, std::clamp(minion->GetLastPointIndex(), 0, count - 1));
    return path->GetPos_AtPoint(best);
}

bool ZUGameController::GetLastPos_EnemyMinion(ZUBaseActor* attacker, Vector2& pos, int& pointEnemy) const
{
    const PathController* path = m_pathC.get();
    const int n = path ? path->GetCountPoints() : 0;
    int low = std::numeric_limits<int>::max();
    int high = 0;
    ZUBaseActor* chosen = nullptr;
    for (ZUBaseActor* actor : AliveMinions()) {
        if (!IsEnemy(attacker, actor))
            continue;
        IMinion* minion = AsMinion(actor);
        // The inner max keeps the upper bound at 0 when there is no path, because std::clamp needs
        // a lower bound that is not above the upper one.
        const int i = std::clamp(minion ? minion->GetLastPointIndex() : 0, 0, std::max(0, n - 1));
        // Points count from the own portal, so for an own attacker the lowest index is the enemy
        // that has pushed furthest forward. Enemies at 6, 2 and 4 give the one at 2, and the first
        // in the list wins a tie.
        if (attacker->IsAlliance()) {
            if (i < low) {
                low = i;
                chosen = actor;
            }
        } else if (i > high) {
            high = i;
            chosen = actor;
        }
    }
    pointEnemy = low;
    pos = chosen ? chosen->GetPos() : Vector2{};
    return chosen != nullptr;
}

// ---- Targeting -------------------------------------------------------------------

bool ZUGameController::DetectRandomEnemy(ZUBaseActor* caller, bool isInDetectArea, ZUBaseActor*& target)
{
    target = nullptr;
    const std::vector<ZUBaseActor*> minions = Get_AllAliveMinions();
    // An empty list has to leave here, since the walk below takes a remainder by count.
    if (!caller || minions.empty())
        return false;
    const int count = static_cast<int>(minions.size());
    // Starts at a random place and goes once round the list, so a match is found if there is one,
    // without drawing again. With four minions and s = 2 the order is 2, 3, 0, 1.
    const int s = engine::rng().range_int(0, count);
    for (int k = 0; k < count; ++k) {
        ZUBaseActor* m = minions[static_cast<size_t>((s + k) % count)];
        if (m->isDetectable() && (!isInDetectArea || caller->IsOn_reachDetect(m)) && IsEnemy(caller, m)) {
            target = m;
            return true;
        }
    }
    return false;
}

// Needs no check of the bool result, because the other form clears the target before it searches.
ZUBaseActor* ZUGameController::DetectRandomEnemy(ZUBaseActor* caller, bool isInDetectArea)
{
    return TargetOrNull([&](ZUBaseActor*& t) { DetectRandomEnemy(caller, isInDetectArea, t); });
}

ZUBaseActor* ZUGameController::DetectRandomAlliance(ZUBaseActor* caller, bool isInDetectArea)
{
    return TargetOrNull([&](ZUBaseActor*& t) { DetectRandomAlliance(caller, isInDetectArea, t); });
}

// The minions' forms of the queries: the target, or null.
ZUBaseActor* ZUGameController::DetectClosestEnemy(ZUBaseActor* caller)
{
    return TargetOrNull([&](ZUBaseActor*& t) { DetectClosestEnemy(caller, t); });
}

ZUBaseActor* ZUGameController::DetectAnyAttackableEnemy(ZUBaseActor* caller)
{
    return TargetOrNull([&](ZUBaseActor*& t) { DetectAnyAttackableEnemy(caller, t); });
}

ZUBaseActor* ZUGameController::DetectWeekestEnemy(ZUBaseActor* caller)
{
    return TargetOrNull([&](ZUBaseActor*& t) { DetectWeekestEnemy(caller, t); });
}

ZUBaseActor* ZUGameController::DetectFacility(ZUBaseActor* caller)
{
    return TargetOrNull([&](ZUBaseActor*& t) { DetectFacility(caller, t); });
}

ZUBaseActor* ZUGameController::DetectClosestFacility(ZUBaseActor* caller)
{
    return TargetOrNull([&](ZUBaseActor*& t) { DetectClosestFacility(caller, t); });
}

ZUBaseActor* ZUGameController::DetectDamagedAlliance(ZUBaseActor* caller)
{
    return TargetOrNull([&](ZUBaseActor*& t) { DetectDamagedAlliance(caller, t); });
}

ZUBaseActor* ZUGameController::DetectEnemyMinion(ZUBaseActor* caller)
{
    return TargetOrNull([&](ZUBaseActor*& t) { DetectEnemyMinion(caller, t); });
}

// Takes the first enemy minion in list order within detection reach, not the closest one. Only
// when there is none does it try the opposing leader.
bool ZUGameController::DetectEnemyMinion(ZUBaseActor* caller, ZUBaseActor*& target)
{
    target = nullptr;
    if (!caller)
        return false;
    for (ZUBaseActor* m : Get_AllAliveMinions())
        if (m->isDetectable() && IsEnemy(caller, m) && caller->IsOn_reachDetect(m)) {
            target = m;
            return true;
        }
    ZUBaseActor* hero = m_hero.get();
    // Picks the leader on the other side from the caller. The next line tests IsEnemy again
    // because, if m_hero is gone, the fallback may be the caller's own leader.
    ZUBaseActor* leader = hero && IsEnemy(caller, hero) ? hero : m_enemyHero.get();
    if (leader && IsEnemy(caller, leader) && leader->isDetectable() && caller->IsOn_reachDetect(leader))
        target = leader;
    return target != nullptr;
}

// Measures by the caller's attack circle rather than its detection reach, and returns the first
// match in list order. Portals count, towers do not. Exclusives lets a caller ask again for a
// target it has not yet taken.
bool ZUGameController::DetectAnyAttackableEnemy(ZUBaseActor* callerM, ZUBaseActor*& target,
                                                const std::vector<ZUBaseActor*>* exclusives)
{
    target = nullptr;
    if (!callerM)
        return false;
    for (ZUBaseActor* a : Get_AllAliveActors())
        if (!a->IsTower() && a->isDetectable() && !Excluded(a, exclusives) && IsEnemy(callerM, a) &&
            callerM->IsOverlap_attackCircle_enemyCircle(a)) {
            target = a;
            return true;
        }
    return false;
}

// Returns the first provoking enemy minion within a fixed reach that is the same for all callers,
// whatever their own detection reach. The constant is already squared to match Dist2.
ZUBaseActor* ZUGameController::DetectProvokeEnemyMinion(ZUBaseActor* caller)
{
    if (!caller)
        return nullptr;
    for (ZUBaseActor* a : Get_AllAliveMinions()) {
        IMinion* m = AsMinion(a);
        if (!a->IsTower() && a->isDetectable() && IsEnemy(caller, a) && m && m->IsProvoke() &&
            Dist2(caller, a) < PROVOKE_REACH_SQUARED)
            return a;
    }
    return nullptr;
}

// Compares current hit points, not the share that is left, so a small healthy minion can come
// before a large wounded one. Of equals the first stays: 300, 120, 120 gives the second.
bool ZUGameController::DetectWeekestEnemy(ZUBaseActor* caller, ZUBaseActor*& target)
{
    target = nullptr;
    if (!caller)
        return false;
    double lowest = 0.0;
    for (ZUBaseActor* a : Get_AllAliveActors()) {
        if (a->IsTower() || !a->isDetectable() || !IsEnemy(caller, a) || !(Dist2(caller, a) < caller->GetReach_DetectDouble()))
            continue;
        const double hp = a->Get_CurrentHp().GetDouble();
        // The !target test accepts the first candidate whatever its hit points, so the starting
        // 0.0 is not used as a limit.
        if (!target || hp < lowest) {
            lowest = hp;
            target = a;
        }
    }
    return target != nullptr;
}

// Goes by rank over the whole field, with no limit on distance, and leaves out the dungeon boss,
// portals and towers.
bool ZUGameController::DetectStrongestEnemy_Global(ZUBaseActor* caller, ZUBaseActor*& target)
{
    target = nullptr;
    if (!caller)
        return false;
    int best = -1;
    for (ZUBaseActor* a : Get_AllAliveActors()) {
        IMinion* m = AsMinion(a);
        if (!m || a->IsTower() || !a->isDetectable() || !IsEnemy(caller, a) || m->IsDungeonBoss())
            continue;
        // With >= the last of equal ranks wins: ranks 3, 5, 5 give the third minion. Starting at
        // -1 lets rank 0 count.
        if (m->GetRank() >= best) {
            best = m->GetRank();
            target = a;
        }
    }
    return target != nullptr;
}

// Towers within reach come first, in list order, and the opposing leader is only the second
// choice.
bool ZUGameController::DetectFacility(ZUBaseActor* caller, ZUBaseActor*& target)
{
    target = nullptr;
    if (!caller)
        return false;
    for (ZUBaseActor* a : Get_AllAliveActors())
        if (a->isDetectable() && IsEnemy(caller, a) && a->IsTower() && caller->IsOn_reachDetect(a)) {
            target = a;
            return true;
        }
    ZUBaseActor* hero = m_hero.get();
    // If m_hero is the caller's enemy but out of reach, the search ends without a target.
    // m_enemyHero is looked at only when m_hero cannot be a target at all.
    if (hero && hero->isDetectable() && IsEnemy(caller, hero)) {
        if (caller->IsOn_reachDetect(hero))
            target = hero;
    } else if (ZUBaseActor* enemy = m_enemyHero.get()) {
        if (enemy->isDetectable() && IsEnemy(caller, enemy) && caller->IsOn_reachDetect(enemy))
            target = enemy;
    }
    return target != nullptr;
}

// Considers towers only; unlike DetectFacility it does not fall back to a leader.
bool ZUGameController::DetectClosestFacility(ZUBaseActor* caller, ZUBaseActor*& target)
{
    target = nullptr;
    if (!caller)
        return false;
    // The squared detection reach serves as the first "best", so one comparison both limits the
    // distance and finds the nearest. A tower exactly at the edge is not taken.
    float best = caller->GetReach_DetectDouble();
    for (ZUBaseActor* a : Get_AllAliveActors()) {
        if (!a->isDetectable() || !IsEnemy(caller, a) || !a->IsTower())
            continue;
        const float d = Dist2(caller, a);
        if (d < best) {
            best = d;
            target = a;
        }
    }
    return target != nullptr;
}

// Finds the comrade in reach that has lost the most hit points, leaving out the caller itself.
// Because most starts at 0, unhurt minions do not qualify: losses of 0, 40 and 25 give the second,
// and an unhurt side gives null.
bool ZUGameController::DetectDamagedAlliance(ZUBaseActor* caller, ZUBaseActor*& target)
{
    target = nullptr;
    if (!caller)
        return false;
    double most = 0.0;
    for (ZUBaseActor* a : Get_AllAliveMinions()) {
        IMinion* m = AsMinion(a);
        if (!m || a == caller || !a->isDetectable() || IsEnemy(caller, a) || !caller->IsOn_reachDetect(a))
            continue;
        const double missing = m->GetSubHP();
        if (missing > most) {
            most = missing;
            target = a;
        }
    }
    return target != nullptr;
}

// The same walk round the list as DetectRandomEnemy, with the side test reversed. Nothing here
// leaves out the caller, unlike DetectDamagedAlliance.
bool ZUGameController::DetectRandomAlliance(ZUBaseActor* caller, bool isInDetectArea, ZUBaseActor*& target)
{
    target = nullptr;
    const std::vector<ZUBaseActor*> minions = Get_AllAliveMinions();
    if (!caller || minions.empty())
        return false;
    const int count = static_cast<int>(minions.size());
    const int s = engine::rng().range_int(0, count);
    for (int k = 0; k < count; ++k) {
        ZUBaseActor* m = minions[static_cast<size_t>((s + k) % count)];
        if (m->isDetectable() && (!isInDetectArea || caller->IsOn_reachDetect(m)) && !IsEnemy(caller, m)) {
            target = m;
            return true;
        }
    }
    return false;
}

// Goes through the whole list and keeps the last match, which is the one that joined the alive
// actors most recently. Distance only decides whether an enemy counts, not which is chosen.
ZUBaseActor* ZUGameController::GetLastEnemyInReach(ZUBaseActor* caller) const
{
    ZUBaseActor* found = nullptr;
    if (!caller)
        return nullptr;
    for (ZUBaseActor* a : AliveActors())
        if (a->isDetectable() && IsEnemy(caller, a) && Dist2(caller, a) < caller->GetReach_DetectDouble())
            found = a;
    return found;
}

// The nearest enemy of any kind within detection reach, towers and portals included. As in
// DetectClosestFacility, the reach is the starting value of best.
bool ZUGameController::Get_Best_Enemy(ZUBaseActor* caller, ZUBaseActor*& target)
{
    target = nullptr;
    if (!caller)
        return false;
    float best = caller->GetReach_DetectDouble();
    for (ZUBaseActor* a : Get_AllAliveActors()) {
        if (!a->isDetectable() || !IsEnemy(caller, a))
            continue;
        const float d = Dist2(caller, a);
        if (d < best) {
            best = d;
            target = a;
        }
    }
    return target != nullptr;
}

// ---- Attacks ----------------------------------------------------------------------

void ZUGameController::Attack_Direct(ZUBaseActor* attacker, ZUBaseActor* target, int atkF, int atkJ, bool isMagic)
{
    if (target)
        target->ApplyDamage(attacker, atkF, atkJ, isMagic);
}

// Hits everyone whose circle meets the attacker's attack circle. With isOnlyEnemy false the side
// is not looked at, so comrades are hit as well.
void ZUGameController::Attack_Broad(ZUBaseActor* attacker, int atkF, int atkJ, bool isMagic, bool isOnlyEnemy)
{
    if (!attacker)
        return;
    for (ZUBaseActor* a : Get_AllAliveActors())
        if ((!isOnlyEnemy || IsEnemy(attacker, a)) && attacker->IsOverlap_attackCircle_enemyCircle(a))
            a->ApplyDamage(attacker, atkF, atkJ, isMagic);
}

// On false, pos and radius are left as they were, so use them only after true.
bool ZUGameController::GetAttackCircle(const ZUBaseActor* actor, Vector2& pos, float& radius)
{
    const auto* minion = dynamic_cast<const ZUMinion*>(actor);
    if (!minion)
        return false;
    pos = minion->GetPosAttack();
    radius = minion->GetRadiusAttack();
    return true;
}

// An area hit around a point instead of an actor, for which the damage is applied without naming
// an attacker. The spawner only decides who counts as an enemy.
void ZUGameController::Attack_Broad_object(const ZUBase* spawner, int atkF, int atkJ, bool isMagic, Vector2 pos,
                                           float radius, bool isOnlyEnemy, bool isExceptPortal)
{
    for (ZUBaseActor* a : Get_AllAliveActors()) {
        if (isOnlyEnemy && !IsEnemy(spawner, a))
            continue;
        // IsHero covers both leaders, so a dungeon boss that leads its side is spared here just
        // like a portal.
        if (isExceptPortal && IsHero(a))
            continue;
        // The target's own radius is added, so touching its edge is enough. Radius 30 against a
        // body of 10 reaches 40: a distance of 39 hits (1521 < 1600), while exactly 40 does not.
        const float reach = radius + a->GetRadius_self();
        if (Formula::LengthDoubleVector2(pos, a->GetPos()) < reach * reach)
            a->ApplyDamage(atkF, atkJ, isMagic);
    }
}

// ---- Death, reuse, rewards ---------------------------------------------------------

void ZUGameController::TrashServant(int /*index*/, ZUBaseActor* actor, float trashDuration)
{
    if (!actor)
        return;
    // The actor leaves the lists at once, so it can no longer be targeted, while its object stays
    // active until TrashDone puts it away.
    RemoveActor(actor);
    if (!AsMinion(actor))
        return;
    // The object travels as a reference, so if it is destroyed before the timer ends, TrashDone
    // gets null and does nothing.
    const engine::Value minion(engine::Ref<engine::GameObject>(&actor->game_object()));
    if (trashDuration <= 0.0f)
        TrashDone(minion);
    else
        Start_Timer(engine::Ref<engine::GameObject>(&game_object()), "TrashDone", trashDuration, false, minion);
}

void ZUGameController::TrashDone(const engine::Value& minion)
{
    engine::GameObject* obj = minion.as_ref<engine::GameObject>().get();
    ZUBase* base = obj ? obj->get<ZUBase>() : nullptr;
    if (!base)
        return;
    // The key must be the index that UseServant asks for, or the minion would come back as a
    // different kind.
    m_servantPool[base->GetIndex()].emplace_back(obj);
    // Stops the timers still running on the minion, so that one from its past life does not fire
    // after it is reused.
    Stop_TimerAll(obj);
    obj->set_active(false);
}

// Pays only for actors hostile to the own leader. The gold follows the last reward per second, and
// a result of 10 or less is paid as 10. Killing the enemy leader gives gold too but does not count
// as a minion for the daily quests.
void ZUGameController::CheckRewardKillEnemy(ZUBaseActor* actor)
{
    if (!actor || !IsEnemy(m_hero.get(), actor))
        return;
    ZUDouble gold = Quests().GetLastRewardsPer1Sec();
    gold.Multiple(50);
    gold.ShiftUnitDown(1);
    if (gold.GetDouble() <= 10.0)
        gold = ZUDouble(10);
    ZULocalUser::Instance().AddToken(TOKEN::GOLD, gold);
    if (actor != m_enemyHero.get())
        DailyQuests().NotifyKillMinion(actor->GetIndex());
}

// The cast selects the ZUBaseActor form; without it this method would call itself without end.
void ZUGameController::ReserveReborn(ZUMinion* minion) { ReserveReborn(static_cast<ZUBaseActor*>(minion)); }

// Only own minions outside PVP come back. The deck is given the id rather than the object, which
// may already be waiting in the pool for another spawn.
void ZUGameController::ReserveReborn(ZUBaseActor* minion)
{
    if (!minion || m_typeIngame == TYPE_INGAME::PVP || IsEnemy(m_hero.get(), minion))
        return;
    Deck().ReserveRecallMinion(minion->GetID(), RECALL_INTERVAL_REBORN);
}

// ---- Effect and ability pools -------------------------------------------------------

void ZUGameController::LoadEffect(int /*num*/)
{
    for (int i = 0; i < NUM_EFFECTS; ++i) {
        engine::GameObject* obj = engine::app().resources().instantiate(ZUWeaponTemplates::EFFECT_PATH, m_allObjects.get());
        ZUEffect* effect = obj ? obj->get<ZUEffect>() : nullptr;
        // The first failure ends the filling, since the same template would be tried again.
        // Effects already pushed stay usable.
        if (!effect) {
            if (obj)
                engine::destroy(obj);
            return;
        }
        // Inactive is the mark for "in the pool", which TrashEffect tests, so an effect must be
        // switched off before it is pushed.
        obj->set_active(false);
        effect->InitInfo();
        m_effectPool.Push(effect);
    }
}

ZUEffect* ZUGameController::ReuseEffect()
{
    // Callers have to accept null: during a reset nothing is handed out, and the same happens when
    // refilling the empty pool fails.
    if (m_isResetingForNewIngame)
        return nullptr;
    ZUEffect* effect = m_effectPool.Pop();
    if (!effect) {
        spdlog::info("ZUEffect 풀이 좀 모자란다...");
        LoadEffect(NUM_EFFECTS);
        effect = m_effectPool.Pop();
        if (!effect)
            return nullptr;
    }
    effect->game_object().set_active(true);
    return effect;
}

void ZUGameController::TrashEffect(ZUEffect* effect)
{
    // An effect already back (inactive) is not pooled twice, or two users
    // would later get the same object.
    if (!effect || !effect->game_object().active_self())
        return;
    effect->game_object().set_active(false);
    m_effectPool.Push(effect);
}

// Adds up to num abilities and stops at the first template failure, keeping those already made.
void ZUGameController::LoadBTAbility(int num)
{
    for (int i = 0; i < num; ++i) {
        engine::GameObject* obj = engine::app().resources().instantiate(ZUWeaponTemplates::ABILITY_PATH, m_allObjects.get());
        ZUAbility* ability = obj ? obj->get<ZUAbility>() : nullptr;
        if (!ability) {
            if (obj)
                engine::destroy(obj);
            return;
        }
        obj->set_active(false);
        m_abilityPool.Push(ability);
    }
}

// Works like ReuseEffect, but an empty pool is topped up by MORE_ABILITIES instead of the full
// starting number.
ZUAbility* ZUGameController::ReuseAbility()
{
    if (m_isResetingForNewIngame)
        return nullptr;
    ZUAbility* ability = m_abilityPool.Pop();
    if (!ability) {
        LoadBTAbility(MORE_ABILITIES);
        spdlog::info("Ability 풀이 좀 모자란다...");
        ability = m_abilityPool.Pop();
        if (!ability)
            return nullptr;
    }
    ability->game_object().set_active(true);
    return ability;
}

void ZUGameController::TrashAbility(ZUAbility* ability)
{
    // The active flag shows that the ability is in use, so one that is already back is not pushed
    // a second time and later given to two users.
    if (!ability || !ability->game_object().active_self())
        return;
    ability->game_object().set_active(false);
    m_abilityPool.Push(ability);
}
