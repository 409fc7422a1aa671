/*
 * Builds the enemy side of a battle and feeds it in over time. A reset empties the roster, fills
 * it with records for the chosen mode, fixes a recall order and starts a timer for each id. When a
 * timer fires, the engine finds RecallMinion through the method table, and the record is looked up
 * again by id and spawned. Timers are only started while the game controller is preparing, so a
 * reset has to run in that phase. The boss bypasses the roster and the timers.
 */
#include "battle/ZUEnemyController.h"

#include <spdlog/spdlog.h>

#include <array>

#include "battle/IMinion.h"
#include "battle/ZUGameController.h"
#include "data/ZUDataManager.h"
#include "engine/Random.h"
#include "engine/Value.h"
#include "state/ZULocalUser.h"

namespace {
constexpr const char* RECALL_METHOD = "RecallMinion";

std::vector<std::pair<int, int>> Entries(const std::vector<StageMinion>& list)
{
    std::vector<std::pair<int, int>> out;
    out.reserve(list.size());
    for (const StageMinion& e : list)
        out.emplace_back(e._mIndex, e._mNum);
    return out;
}
} // namespace

void ZUEnemyController::Init(ZUGameController* gc)
{
    m_gc = gc;
    _itemDict.clear();
    _shuffleIdList.clear();
    _idToNum.clear();
    _poolMinionData.clear();
    m_bossRecord.reset();
    LoadMinionData(RECORD_BATCH);
    m_currEffectValueList.Clear();
}

ZUGameController* ZUEnemyController::GC() const { return m_gc.get(); }

// ---- Records -----------------------------------------------------------------------

void ZUEnemyController::LoadMinionData(int count)
{
    // Blank spares with index -1; whoever takes one must set its id, kind, rank, reinforce and
    // level.
    for (int i = 0; i < count; ++i)
        _poolMinionData.emplace_back(0, -1, 0, 0, 0, false);
}

ZUMinionData ZUEnemyController::ReuseMinionData()
{
    // An empty pool grows by a whole batch, so back() below has an element to read.
    if (_poolMinionData.empty())
        LoadMinionData(RECORD_BATCH);
    ZUMinionData md = _poolMinionData.back();
    _poolMinionData.pop_back();
    return md;
}

void ZUEnemyController::TrashMinionData(const ZUMinionData& /*md*/)
{
    // Records are values: the spare that goes back carries nothing of its
    // last use.
    _poolMinionData.emplace_back(0, -1, 0, 0, 0, false);
}

// Returns one spare for each record dropped, the boss's included, so the pool does not shrink from
// battle to battle. Pointers from FindRecord are invalid afterwards.
void ZUEnemyController::ClearMinionDataDict()
{
    for (const ZUMinionData& md : _itemDict)
        TrashMinionData(md);
    _itemDict.clear();
    if (m_bossRecord) {
        TrashMinionData(*m_bossRecord);
        m_bossRecord.reset();
    }
}

const ZUMinionData* ZUEnemyController::FindRecord(uint32_t id) const
{
    for (const ZUMinionData& md : _itemDict)
        if (md._id == id)
            return &md;
    return nullptr;
}

uint32_t ZUEnemyController::NewEnemyId()
{
    ZUGameController* gc = GC();
    uint32_t id = gc->GetSeqIdForEnemy();
    // Draws again until the deck accepts the id; refused ids are simply passed over.
    while (!gc->Deck().CheckNewID(id))
        id = gc->GetSeqIdForEnemy();
    return id;
}

void ZUEnemyController::AddRecord(int kind, int reinforce, int level)
{
    ZUMinionData md = ReuseMinionData();
    md._id = NewEnemyId();
    md._index = kind;
    md._rank = ZUDataManager::Instance().GetMinionInfo(kind).Rank();
    md._reinforce = reinforce;
    md._isOnDeck = false;
    md._level = level;
    _itemDict.push_back(md);
    // Called once per record, so three enemies of one kind ask for three pooled servants.
    GC()->AddServantToPool(kind);
}

void ZUEnemyController::BuildFromList(const std::vector<std::pair<int, int>>& entries, int reinforce, int level)
{
    // The maximum index is itself a valid kind, hence the strict comparison below. A bad entry
    // costs only its own minions; the rest of the list is still built.
    const int maxIndex = ZUDataManager::Instance().GetMinionMaxIndex();
    for (const auto& [kind, count] : entries) {
        if (kind < 0 || kind > maxIndex) {
            spdlog::warn("ZUEnemyController: no minion of kind {}; the entry is skipped", kind);
            continue;
        }
        for (int i = 0; i < count; ++i)
            AddRecord(kind, reinforce, level);
    }
}

// ---- Rosters ------------------------------------------------------------------------

void ZUEnemyController::Shuffle()
{
    _shuffleIdList.clear();
    for (const ZUMinionData& md : _itemDict) {
        const int n = static_cast<int>(_shuffleIdList.size());
        // Picks one of the n + 1 gaps among the ids already placed, the end included. The upper
        // bound must stay exclusive, since n is the last valid insertion point.
        const int at = engine::rng().range_int(0, n + 1);
        _shuffleIdList.insert(_shuffleIdList.begin() + at, md._id);
    }
}

void ZUEnemyController::ReserveAll(int base)
{
    // Each id is due one or two units after the one before, ahead of the jitter added by
    // ReserveRecallMinion. With base 2 and steps 1 and 2, the intervals are 2, 3 and 5. Jitter and
    // step come from the same generator in turn, so changing the order of the draws changes every
    // seeded battle.
    int sum = 0;
    for (uint32_t id : _shuffleIdList) {
        ReserveRecallMinion(id, sum + base);
        sum += engine::rng().range_int(1, 3);
    }
}

void ZUEnemyController::ResetForFloor()
{
    ClearMinionDataDict();
    _idToNum.clear();
    const int stage = ZULocalUser::Instance().GetCurrentFloor();
    // Stage minions get no reinforcement; their level is the stage plus one, so stage 4 gives
    // level 5.
    BuildFromList(Entries(ZUDataManager::Instance().GetStageMinions(stage)), 0, stage + 1);
    Shuffle();
    ReserveAll(BASE_DELAY_STAGE);
}

void ZUEnemyController::ResetForDungeon(int num, int subNum, int difficulty)
{
    ClearMinionDataDict();
    _idToNum.clear();
    ZUDataManager& data = ZUDataManager::Instance();
    // Sub-number and difficulty share one row number: sub-number 3 at difficulty 2 is row 23.
    // RecallBoss uses the same formula, and the two must agree.
    const int row = subNum + 10 * difficulty;
    const auto* param = data.GetDungeonParam(num, row);
    // A missing parameter row means reinforcement 0 here, whereas RecallBoss gives up without one.
    BuildFromList(Entries(data.GetDungeonEnemy(num, row)), param ? param->Reinforce() : 0, 0);
    Shuffle();
    ReserveAll(BASE_DELAY_DUNGEON);
}

void ZUEnemyController::ResetForPVP()
{
    ClearMinionDataDict();
    _idToNum.clear();
    CalcAllEnemyEffects();
    ZUDataManager& data = ZUDataManager::Instance();
    const std::vector<PvpEnemyData> minions = GC()->Pvp().GetPvpMinions();
    for (size_t i = 0; i < minions.size(); ++i) {
        // An unknown kind is replaced by a random one instead of being skipped, so the opponent's
        // minion count is kept.
        int kind = minions[i]._index;
        if (kind > data.GetMinionMaxIndex() || kind < 0)
            kind = data.GetRandomMinionIndex_fromRank(RANK_PVP_REPLACEMENT);
        AddRecord(kind, minions[i]._level, 0);
        // Pushed once per AddRecord, which keeps this list parallel to the roster; RecallMinion
        // relies on the shared index.
        _idToNum.push_back(static_cast<int>(i));
    }
    // PVP does not shuffle: minions are reserved in the opponent's own order.
    _shuffleIdList.clear();
    for (const ZUMinionData& md : _itemDict)
        _shuffleIdList.push_back(md._id);
    ReserveAll(BASE_DELAY_PVP);
}

// ---- Recalls ----------------------------------------------------------------------------

void ZUEnemyController::ReserveRecallMinion(uint32_t minionId, int interval)
{
    ZUGameController* gc = GC();
    if (!gc || !gc->IsPreparing() || !FindRecord(minionId))
        return;
    const engine::Ref<engine::GameObject> self(&game_object());
    const engine::Value arg(static_cast<int64_t>(minionId));
    // The timer is identified by target, method and id, so reserving an id again replaces its
    // pending recall and leaves those of other ids alone.
    gc->Stop_Timer(self, RECALL_METHOD, arg);
    // Jitter runs from two below the interval to one above, as the upper bound is exclusive.
    // Interval 2 gives 0 to 3, and a 0 is raised to 0.1; interval 5 gives 3 to 6.
    const int a = engine::rng().range_int(interval - 2, interval + 2);
    const float delay = a < MIN_RECALL_DELAY ? MIN_RECALL_DELAY : static_cast<float>(a);
    gc->Start_Timer(self, RECALL_METHOD, delay, false, arg);
}

void ZUEnemyController::RecallMinion(uint32_t minionId)
{
    ZUGameController* gc = GC();
    const ZUMinionData* record = FindRecord(minionId);
    // Checked again because the phase or the roster may have changed between reserving and firing.
    if (!gc || !gc->IsPreparing() || !record)
        return;
    const bool isPvp = gc->GetTypeIngame() == ZUGameController::TYPE_INGAME::PVP;
    int number = 0;
    if (isPvp)
        for (size_t i = 0; i < _itemDict.size(); ++i)
            if (_itemDict[i]._id == minionId && i < _idToNum.size())
                number = _idToNum[i];
    // The record pointer leads into the roster vector, so a copy is passed on; it stays valid for
    // the dungeon notice below even if the roster changes during the spawn.
    const ZUMinionData copy = *record;
    gc->SpawnMinion(Defs::ZUALLY_TYPE::ENEMY, copy, isPvp, number, nullptr, false);
    if (gc->GetTypeIngame() == ZUGameController::TYPE_INGAME::DUNGEON)
        gc->Dungeons().NotifySpawnEnemy(copy._index);
}

ZUBaseActor* ZUEnemyController::RecallBoss(int num, int subNum, int difficulty)
{
    ZUGameController* gc = GC();
    ZUDataManager& data = ZUDataManager::Instance();
    const auto* row = data.GetDungeonParam(num, subNum + 10 * difficulty);
    if (!gc || !row)
        return nullptr;
    const int kind = row->BossIndex();
    if (kind < 0 || kind > data.GetMinionMaxIndex()) {
        spdlog::error("ZUEnemyController: dungeon {} row {} names no boss minion ({})", num, subNum + 10 * difficulty,
                      kind);
        return nullptr;
    }
    // The previous boss's record goes back first, so repeated calls do not drain the pool.
    if (m_bossRecord)
        TrashMinionData(*m_bossRecord);
    ZUMinionData md = ReuseMinionData();
    md._id = NewEnemyId();
    md._index = kind;
    md._rank = data.GetMinionInfo(kind).Rank();
    md._reinforce = row->Reinforce();
    md._isOnDeck = false;
    md._level = 0;
    // Kept outside the roster: FindRecord does not see the boss, and no recall timer can be
    // reserved for it.
    m_bossRecord = md;
    IMinion* boss = gc->SpawnDungeonBoss(Defs::ZUALLY_TYPE::ENEMY, md);
    return boss ? &boss->Actor() : nullptr;
}

// ---- The opponent's relics -------------------------------------------------------------

void ZUEnemyController::CalcAllEnemyEffects()
{
    // Rebuilt from zero, so repeated calls do not add the same relics twice.
    m_currEffectValueList.Clear();
    ZUGameController* gc = GC();
    if (!gc)
        return;
    const ZUDataManager& data = ZUDataManager::Instance();
    for (const PvpEnemyData& relic : gc->Pvp().GetPvpRelics()) {
        const auto& row = data.GetRelicInfo(relic._index);
        // The bonus grows linearly with relic level: base 10 with 2 per level gives 16 at level 3.
        m_currEffectValueList.Add(row.Effect(), row.EffectV() + row.EffectUp() * relic._level);
    }
}

int ZUEnemyController::GetEffectSum(Defs::RELIC_EFFECT effect) const { return m_currEffectValueList.Get(effect); }

int ZUEnemyController::GetEffectHP(Defs::SPECIES species, bool isRanger) const
{
    return m_currEffectValueList.GetEffectHP(species, isRanger);
}
int ZUEnemyController::GetEffectAtk(Defs::SPECIES species, bool isRanger) const
{
    return m_currEffectValueList.GetEffectAtk(species, isRanger);
}
int ZUEnemyController::GetEffectDef(Defs::SPECIES species, bool isRanger) const
{
    return m_currEffectValueList.GetEffectDef(species, isRanger);
}

const engine::MethodTable* ZUEnemyController::method_table() const
{
    // One table shared by all instances, extending the base component's. The name must be the one
    // given to Start_Timer, or a timer would not find its method.
    static const engine::MethodTable table(Component::method_table(),
                                           {{RECALL_METHOD, &ZUEnemyController::CallRecall}});
    return &table;
}
