/*
 * Fills the league service's catalogue from the loaded tables and the game's constants, then
 * builds the bots from the same data. The data must be loaded before From is called, as the counts
 * and rank lists are read at once and copied.
 */
#include "modes/PvpGameCatalogue.h"

#include <algorithm>
#include <vector>

#include "data/Defs.h"
#include "data/ZUDataManager.h"
#include "state/ZULocalUser.h"

namespace {

// The data's kinds of the rank, in index order.
std::vector<int64_t> Kinds(const std::vector<int32_t>& rank)
{
    std::vector<int64_t> kinds(rank.begin(), rank.end());
    std::sort(kinds.begin(), kinds.end());
    return kinds;
}

} // namespace

backend::PvpCatalogue PvpGameCatalogue::From(const ZUDataManager& data)
{
    // Starting from the defaults gives a value to whatever is not overwritten below.
    backend::PvpCatalogue c = backend::PvpCatalogue::Default();
    c.minionKinds = data.GetTotalMinionCount();
    c.relicKinds = data.GetRelicNum();
    c.magicKinds = data.GetMagicCount();
    c.maxMinionReinforce = Defs::MAX_REINFORCE_MINION;
    c.maxRelicReinforce = Defs::MAX_REINFORCE_RELIC;
    // The highest 0-based level, the same bound that PvpEnemyDeck::Magics uses.
    c.maxMagicLevel = ZUDataManager::LEVELS_PER_MAGIC - 1;
    c.maxDeckMinions = Defs::MAX_MINIONS_PER_DECK;
    c.maxDeckRelics = Defs::MAX_RELIC_PER_DECK;
    c.maxDeckMagics = Defs::MAX_AVAILABLE_MAGICS;
    c.shopItems = ZULocalUser::NUM_SHOP_ITEMS;
    c.ticketCap = Defs::NUM_PVP_TICKET;
    c.ticketRefillSeconds = Defs::TIME_REFRESH_PVP_TICKET;
    c.fullTicketPrice = Defs::COST_MAKE_PVP_TICKET_FULL;
    c.victoryDia = Defs::REWARD_DIA_FOR_PVP_WIN;
    // Bots cast the rain of arrows, the heal and the freeze, as far as the
    // data has them.
    std::vector<int64_t> magics;
    // Stops at the number of magics in the data: with 3 kinds only 1 and 2 are added, with 1 kind
    // none.
    for (int64_t m = 1; m <= 3 && m < c.magicKinds; ++m)
        magics.push_back(m);
    c.bots = backend::PvpCatalogue::Ladder(Kinds(data.GetMinionRankList(0)), Kinds(data.GetRelicRankList(0)), magics);
    return c;
}
