// The deck in battle: the staggered arrivals, re-entry, and the sums and
// statistics the battle, PVP and rebirth read.
#include "collection/ZUDeckController.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/ZUDataManager.h"
#include "data/ZUExclusiveRandom.h"
#include "engine/Random.h"

// Turns the deck into timed arrivals on the battle and computes figures from the owned minions.
// StartRecallMinions passes the deck minions to ReserveRecallMinion, which starts a timer that
// comes back by name to RecallMinion, where the battle and the minion are checked again before the
// spawn. The battle is looked up when first needed and kept in m_gc, so callers must handle null.
// The figures are worked out from _items at each call and nothing is cached.
IDeckBattle* ZUDeckController::Battle()
{
    if (!m_gc)
        m_gc = engine::find_first<IDeckBattle>();
    return m_gc.get();
}

engine::Ref<engine::GameObject> ZUDeckController::Self() const { return engine::Ref<engine::GameObject>(&game_object()); }

void ZUDeckController::StartRecallMinions()
{
    std::vector<uint32_t> ids;
    ids.reserve(_items.size());
    for (const auto& [id, item] : _items)
        ids.push_back(id);

    // Draws positions in ids without repeats. Inventory minions are drawn too and skipped below,
    // without adding to the delay.
    ZUExclusiveRandom order;
    order.SetRange(0, static_cast<int32_t>(ids.size()));
    int32_t sum = 0;
    for (size_t n = 0; n < ids.size(); ++n) {
        const uint32_t id = ids[static_cast<size_t>(order.GetExclusive(true))];
        const ZUMinionData& item = _items.at(id);
        if (!item._isOnDeck)
            continue;
        IDeckBattle* battle = Battle();
        if (battle)
            battle->AddServantToPool(item._index);
        // With sum at 3 the interval is 5, so this minion arrives 3 to 6 seconds from now.
        // Neighbouring ranges overlap, and the order of arrival can differ from the order drawn.
        const bool ok = ReserveRecallMinion(id, sum + 2);
        // In a dungeon a minion that may not enter leaves no gap.
        if (!(battle && battle->IsDungeon() && !ok))
            sum += engine::rng().range_int(1, 3);
    }
}

bool ZUDeckController::ReserveRecallMinion(uint32_t minionId, int interval)
{
    IDeckBattle* battle = Battle();
    const ZUMinionData* item = GetData(minionId);
    if (!battle || !battle->IsPreparing() || !item)
        return false;
    // Whatever follows, the minion keeps at most the arrival made here.
    battle->Stop_Timer(Self(), RECALL_MINION, engine::Value(minionId));
    if (!item->_isOnDeck)
        return false;
    if (battle->IsDungeon()) {
        // A dungeon bars one species, and also any minion whose row is marked IsLikeTower.
        const auto& row = ZUDataManager::Instance().GetMinionInfo(item->_index);
        if (row.Species() == Defs::Index(Defs::GetDungeonBan(battle->GetDungeonIndex())) || row.IsLikeTower() != 0)
            return false;
    }
    // The upper bound is exclusive: interval 2 gives 0, 1, 2 or 3 seconds, and 0 is raised to 0.1
    // below.
    const int delay = engine::rng().range_int(interval - 2, interval + 2);
    battle->Start_Timer(Self(), RECALL_MINION, std::max(static_cast<float>(delay), 0.1f), false,
                        engine::Value(minionId));
    return true;
}

void ZUDeckController::RecallMinion(uint32_t minionId)
{
    IDeckBattle* battle = Battle();
    const ZUMinionData* item = GetData(minionId);
    // Checked again because the minion may have been sold or moved, or the battle may have
    // stopped, while the timer ran.
    if (battle && battle->IsPreparing() && item && item->_isOnDeck)
        battle->SpawnMinion(*item);
}

BuffMinion ZUDeckController::GetBuffMinion()
{
    const ZUDataManager& data = ZUDataManager::Instance();
    BuffMinion buff;
    for (const auto& [id, item] : _items) {
        const auto& row = data.GetMinionInfo(item._index);
        if (item._isOnDeck) {
            // Negative table values count as 0, so no minion lowers a sum. These two buffs need
            // the minion on the deck; the two below count for inventory minions as well.
            buff._buffStageSkip += std::max(row.BuffStageSkip(), 0);
            buff._buffSpeed5 += std::max(row.BuffSpeed5Min10(), 0);
        }
        buff._buffStageJump += std::max(row.BuffStageJump(), 0);
        buff._buffOfflineSpeedUp += std::max(row.BuffOfflineSpeedUp(), 0);
    }
    return buff;
}

int ZUDeckController::CalcStrongMaxStage()
{
    int strongest = 0;
    for (const auto& [id, item] : _items)
        if (item._isOnDeck)
            strongest = std::max(strongest, item._level + static_cast<int>(std::trunc(item._reinforce * 1.1)));
    return strongest;
}

int ZUDeckController::GetAverageMinionReinforce()
{
    int64_t sum = 0;
    int count = 0;
    for (const auto& [id, item] : _items)
        if (item._isOnDeck) {
            sum += item._reinforce;
            ++count;
        }
    // An empty deck gives 0 instead of dividing by zero. Otherwise the fraction is dropped: 5, 6
    // and 6 average to 5.
    return count == 0 ? 0 : static_cast<int>(sum / count);
}

// Looks at the whole roster, inventory included, and gives 0 when nothing is owned.
int ZUDeckController::GetMinionMaxReinforce() const
{
    int best = 0;
    for (const auto& [id, item] : _items)
        best = std::max(best, item._reinforce);
    return best;
}

int ZUDeckController::GetMinionMaxLev() const
{
    int best = 0;
    for (const auto& [id, item] : _items)
        best = std::max(best, item._level);
    return best;
}

bool ZUDeckController::HasMinionWithSpecailBGM() { return HasMinionIndex(SPECIAL_BGM_MINION); }
