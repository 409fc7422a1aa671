/*
 * Filters a deck that PvpDeckString has parsed against limits taken from the loaded game data. The
 * caller picks the Limits for minions, relics or magics and hands them to Read, which keeps the
 * accepted entries in their order.
 */
#include "modes/PvpEnemyDeck.h"

#include <spdlog/spdlog.h>

#include "data/Defs.h"
#include "data/ZUDataManager.h"
#include "modes/PvpDeckString.h"

PvpEnemyDeck::Limits PvpEnemyDeck::Minions(const ZUDataManager& data)
{
    return {data.GetTotalMinionCount(), Defs::MAX_REINFORCE_MINION, Defs::MAX_MINIONS_PER_DECK};
}

PvpEnemyDeck::Limits PvpEnemyDeck::Relics(const ZUDataManager& data)
{
    return {data.GetRelicNum(), Defs::MAX_REINFORCE_RELIC, Defs::MAX_RELIC_PER_DECK};
}

PvpEnemyDeck::Limits PvpEnemyDeck::Magics(const ZUDataManager& data)
{
    // Magic levels count from 0, so the highest one is one less than the number of levels.
    return {data.GetMagicCount(), ZUDataManager::LEVELS_PER_MAGIC - 1, Defs::MAX_AVAILABLE_MAGICS};
}

std::vector<PvpEnemyData> PvpEnemyDeck::Read(std::string_view text, const Limits& limits)
{
    std::vector<PvpEnemyData> kept;
    for (const PvpEnemyData& e : PvpDeckString::Read(text)) {
        const bool valid = e._index >= 0 && e._index < limits.kinds && e._level >= 0 && e._level <= limits.maxLevel;
        if (!valid) {
            spdlog::warn("PvpEnemyDeck: entry {}:{} is outside the tables; dropped", e._index, e._level);
            continue;
        }
        // Only kept entries count towards the size: with room for 2, one bad entry followed by two
        // good ones still gives a full deck.
        if (static_cast<int>(kept.size()) >= limits.maxCount) {
            spdlog::warn("PvpEnemyDeck: more than {} entries in \"{}\"; the rest dropped", limits.maxCount, text);
            break;
        }
        kept.push_back(e);
    }
    return kept;
}
