/*
 * Works out medal amounts from the roster's record of a minion. A sale builds on the reinforcement
 * sum, so both are empty when there is no deck or no such minion.
 */
#include "collection/screens/MinionMedals.h"

#include <algorithm>

#include "collection/ZUDeckController.h"
#include "data/Defs.h"
#include "data/ZUDataManager.h"
#include "engine/Objects.h"

namespace {
const ZUMinionData* Owned(uint32_t minionId)
{
    const ZUDeckController* deck = engine::find_first<ZUDeckController>();
    return deck ? deck->GetData(minionId) : nullptr;
}
} // namespace

namespace MinionMedals {

std::optional<ZUDouble> Reinforcement(uint32_t minionId)
{
    const ZUMinionData* item = Owned(minionId);
    if (!item)
        return std::nullopt;
    return ZUDataManager::Instance().GetCostReinforce_from_to(0, item->_reinforce);
}

std::optional<ZUDouble> Sale(uint32_t minionId)
{
    std::optional<ZUDouble> medals = Reinforcement(minionId);
    if (!medals)
        return std::nullopt;
    // Owned cannot be null here, since Reinforcement found the minion. The clamp keeps the price
    // table index in range.
    const int32_t rank = std::clamp(Owned(minionId)->_rank, 0, Defs::MAX_RANK_MINION - 1);
    medals->Add(ZUDouble(Defs::COST_MINION[static_cast<size_t>(rank)]));
    return medals;
}

} // namespace MinionMedals
