/*
 * Replaces the tower's shot with the spawning of guards. In IDLE a missing guard starts a timer,
 * whose end reserves one guard. IDLE then passes through SPAWN_RELAX, which uses up the
 * reservation, to SPAWN, which plays "attack"; the "atk" event of that animation calls Run_Range,
 * and there a minion is taken from the battle's pool. SetGuards has to come before InitTowerInfo,
 * which reads the guard index and count.
 */
#include "battle/ZUTowerGuard.h"

#include <cmath>
#include <numbers>

#include "battle/IMinion.h"
#include "battle/PathController.h"
#include "battle/ZUGameController.h"
#include "battle/ZUMinion.h"
#include "battle/ZUStateMachine.h"
#include "data/Formula.h"
#include "data/ZUDataManager.h"
#include "engine/Objects.h"
#include "engine/anim/SkeletonAnimation.h"
#include "state/ZULocalUser.h"

void ZUTowerGuard::SetGuards(int guardIndex, int totalNum, Vector2 posSpawn)
{
    m_guardIndex = guardIndex;
    m_totalNum_guard = totalNum;
    m_posSpawn = posSpawn;
}

void ZUTowerGuard::AddStates()
{
    // Builds the whole table anew instead of extending the tower's, because the entries for SPAWN
    // and SPAWN_RELAX need actions here and AddState can only append. ZUTower::InitTowerInfo
    // reaches this through the virtual call.
    auto& sm = engine::create_object("sm", &game_object()).add_component<ZUStateMachine>();
    sm.AddState(static_cast<int>(STATE::IDLE), nullptr, [this] { UpdateState_idle(); }, nullptr);
    sm.AddState(static_cast<int>(STATE::ATTACK), [] {}, [this] { UpdateState_attack(); }, nullptr);
    sm.AddState(static_cast<int>(STATE::RELAX), [] {}, [this] { UpdateState_relax(); }, nullptr);
    sm.AddState(static_cast<int>(STATE::SPAWN), [this] { StartState_spawn(); }, [this] { UpdateState_spawn(); },
                nullptr);
    sm.AddState(static_cast<int>(STATE::SPAWN_RELAX), nullptr, [this] { UpdateState_spawnRelax(); }, nullptr);
    sm.AddState(static_cast<int>(STATE::DIE), nullptr, nullptr, nullptr);
    sm.AddState(static_cast<int>(STATE::FREEZE), nullptr, nullptr, nullptr);
    m_sm = &sm;
}

void ZUTowerGuard::InitTowerInfo(ZUGameController* gc, Vector2 posSpawn, int currLev)
{
    // Goes first: it creates the state machine and sets m_sm, enters IDLE and resets the shared
    // flags.
    ZUTower::InitTowerInfo(gc, posSpawn, currLev);
    m_delaySpawnNormal = m_durationRelax;
    m_delaySpawn = DELAY_SPAWN;
    m_reachComeback = REACH_COMEBACK;
    m_isRelaxForSpawn = false;
    m_isSpawnTimerOn = false;
    m_hasReservedGuard = false;
    m_currGuards.clear();
    StartTimer("Delay_SpawnRelax", m_delaySpawn);
    // Adds one servant to the pool for each guard place, so a barrack of three adds three.
    if (gc)
        for (int i = 0; i < m_totalNum_guard; ++i)
            gc->AddServantToPool(m_guardIndex);
}

int ZUTowerGuard::LiveGuards() const
{
    int n = 0;
    // An entry whose Ref gives null is a guard that no longer exists. It may stay in the list but
    // does not count, so its place can be filled.
    for (const auto& g : m_currGuards)
        if (g.get())
            ++n;
    return n;
}

std::vector<ZUMinion*> ZUTowerGuard::GetGuards() const
{
    std::vector<ZUMinion*> out;
    for (const auto& g : m_currGuards)
        if (ZUMinion* m = g.get())
            out.push_back(m);
    return out;
}

void ZUTowerGuard::UpdateState_idle()
{
    const int live = LiveGuards();
    // Spawning goes before shooting. A reservation made while the barrack is full is kept, and is
    // used as soon as a guard is missing.
    if (m_hasReservedGuard && live < m_totalNum_guard) {
        ToState(STATE::SPAWN_RELAX);
        return;
    }
    // The flag keeps IDLE from starting another timer on every frame of the wait.
    if (!m_isSpawnTimerOn && live < m_totalNum_guard) {
        m_isSpawnTimerOn = true;
        StartTimer("Delay_SpawnRelax", m_delaySpawn);
    }
    if (m_canRangeAttack) {
        // Takes the candidate afresh each time, unlike the base version, which holds on to a
        // detectable target.
        m_target = m_candidate.Get();
        if (m_target.Get())
            ToState(STATE::ATTACK);
    }
}

void ZUTowerGuard::Delay_SpawnRelax()
{
    // Sets flags and leaves the state alone, so a timer ending during another state takes effect
    // when IDLE next updates.
    m_isSpawnTimerOn = false;
    m_hasReservedGuard = true;
}

void ZUTowerGuard::UpdateState_spawnRelax()
{
    m_hasReservedGuard = false;
    ToState(STATE::SPAWN);
}

void ZUTowerGuard::StartState_spawn()
{
    PlayAttack();
    // Holds the barrack in SPAWN until Delay_SpawnFinished, after the template's relax duration: 1
    // s for both barracks.
    m_isRelaxForSpawn = true;
    StartTimer("Delay_SpawnFinished", m_delaySpawnNormal);
    if (LiveGuards() >= m_totalNum_guard)
        m_delaySpawn = m_delaySpawnNormal;
}

void ZUTowerGuard::UpdateState_spawn()
{
    if (!m_isRelaxForSpawn)
        ToState(STATE::IDLE);
}

void ZUTowerGuard::Run_Range()
{
    ZUGameController* gc = GC();
    if (!gc)
        return;
    // If the pool gives no usable minion, the reservation is already spent. The count stays short,
    // so IDLE starts a new wait.
    IMinion* minion = gc->UseServant(m_guardIndex, false);
    auto* guard = minion ? dynamic_cast<ZUMinion*>(&minion->Actor()) : nullptr;
    if (!guard)
        return;
    const Vector2 pos{m_pos.x + m_posSpawn.x, m_pos.y + m_posSpawn.y};
    int level = 0;
    // The guard's level follows the current floor in a stage and the dungeon's own value in a
    // dungeon. In other kinds of battle it stays 0.
    if (gc->GetTypeIngame() == ZUGameController::TYPE_INGAME::STAGE)
        level = ZULocalUser::Instance().GetCurrentFloor();
    else if (gc->GetTypeIngame() == ZUGameController::TYPE_INGAME::DUNGEON)
        level = gc->GetDungeonProperReinforce();
    const ZUMinionData record(0, m_guardIndex, ZUDataManager::Instance().GetMinionInfo(m_guardIndex).Rank(), level, 0,
                              false);
    guard->ResetServantInfo(GetAllyIndex(), this, record, pos, false);
    guard->TransiteSpawn();
    guard->game_object().set_active(true);
    // Added before the notices and the placing below, so the new guard receives BIRTH and a
    // position as well.
    m_currGuards.emplace_back(guard);
    for (ZUMinion* g : GetGuards())
        g->NotifyTo(Defs::KIND_NOTIFY::BIRTH);
    // Every place depends on the number of guards, so all of them are set again.
    Calc_LocalLogicPos();
}

void ZUTowerGuard::Calc_LocalLogicPos()
{
    const std::vector<ZUMinion*> guards = GetGuards();
    const size_t n = guards.size();
    // A single guard stands in the centre. More are spread evenly: three get the angles 0, 120 and
    // 240 degrees, which gives about (90, 0), (-45, 78) and (-45, -78). With none the loop does
    // not run, so nothing is divided by 0.
    if (n == 1) {
        guards[0]->SetGuardPos(0.0f, 0.0f);
        return;
    }
    for (size_t i = 0; i < n; ++i) {
        const double a = 2.0 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n);
        guards[i]->SetGuardPos(static_cast<float>(GAP_GUARDS * std::cos(a)), static_cast<float>(GAP_GUARDS * std::sin(a)));
    }
}

Vector2 ZUTowerGuard::GetRoadPos() const
{
    ZUGameController* gc = GC();
    const PathController* path = gc ? gc->GetPathController() : nullptr;
    // Without a path, or with an empty one, the barrack's own position serves as the road point.
    if (!path || path->GetCountPoints() == 0)
        return m_pos;
    return path->GetPos_AtPoint(path->GetIdx_ClosestFrom(m_pos));
}

bool ZUTowerGuard::IsReachLimitedOn(const ZUBaseActor* actor) const
{
    // Compares squares, which saves a root. An actor 300 away in x and 400 in y gives 250000
    // against 490000 and is within reach; one at exactly 700 is not, nor is a null actor.
    return actor && Formula::LengthDoubleVector2(m_pos, actor->GetPos()) < m_reachComeback * m_reachComeback;
}

void ZUTowerGuard::RemoveGuard(ZUMinion* guard)
{
    for (auto it = m_currGuards.begin(); it != m_currGuards.end(); ++it)
        if (it->get() == guard) {
            // Returns at once because erase makes the iterator invalid. The remaining guards keep
            // their places until the next spawn.
            m_currGuards.erase(it);
            return;
        }
}

const engine::MethodTable* ZUTowerGuard::method_table() const
{
    // Chained to ZUTower's table, so "Delay_Relax" and "Delay_Attacking" are still found for a
    // barrack.
    static const engine::MethodTable table(ZUTower::method_table(),
                                           {{"Delay_SpawnRelax", &ZUTowerGuard::Delay_SpawnRelax},
                                            {"Delay_SpawnFinished", &ZUTowerGuard::Delay_SpawnFinished}});
    return &table;
}
