/*
 * Picks opponents by rating distance, trying stored players before catalogue bots. Both searches
 * share one window and skip the uid to avoid. A bot is known outside by its index in the catalogue
 * behind BOT_PREFIX: Find builds that uid and Bot turns it back into the entry, so reordering the
 * bots changes whom a stored uid means.
 */
#include "backend/pvp/PvpMatchmaker.h"

#include "backend/pvp/PvpPlayerStore.h"
#include "backend/pvp/PvpRules.h"

#include <charconv>
#include <cstdlib>

namespace backend {

namespace {
// More than one, so that a neighbour remains when the nearest is the one to avoid.
constexpr int64_t CANDIDATES = 8;
}

const PvpBot* PvpMatchmaker::Bot(const std::string& uid) const
{
    const std::string prefix = PvpBattles::BOT_PREFIX;
    if (uid.rfind(prefix, 0) != 0)
        return nullptr;
    size_t index = 0;
    const char* begin = uid.data() + prefix.size();
    const auto [end, ec] = std::from_chars(begin, uid.data() + uid.size(), index);
    // The whole rest must be a number in range: after the prefix, "7x", an empty rest and an index
    // past the last bot all give null.
    if (ec != std::errc() || end != uid.data() + uid.size() || index >= m_catalogue.bots.size())
        return nullptr;
    return &m_catalogue.bots[index];
}

std::optional<PvpFound> PvpMatchmaker::Find(const PvpPlayer& player, int64_t tries, const std::string& avoid)
{
    const int64_t window = PvpRules::MatchWindow(tries);
    PvpPlayerStore store(m_db, m_catalogue, m_now);
    for (const PvpPlayer& other : store.Near(player.uid, player.rating, window, CANDIDATES)) {
        if (other.uid == avoid)
            continue;
        return PvpFound{{other.uid, other.name, other.ground, other.rating, false}, other};
    }
    const PvpBot* best = nullptr;
    size_t bestIndex = 0;
    for (size_t i = 0; i < m_catalogue.bots.size(); ++i) {
        const PvpBot& bot = m_catalogue.bots[i];
        const int64_t distance = std::llabs(bot.rating - player.rating);
        if (distance > window || PvpBattles::BOT_PREFIX + std::to_string(i) == avoid)
            continue;
        // The strict comparison keeps the earlier bot on a tie: for rating 1000, bots at 900 and
        // then 1100 give the first.
        if (!best || distance < std::llabs(best->rating - player.rating)) {
            best = &bot;
            bestIndex = i;
        }
    }
    if (!best)
        return std::nullopt;
    // Fields not set here, such as nation and the battle counters, keep their defaults.
    PvpPlayer deck;
    deck.uid = PvpBattles::BOT_PREFIX + std::to_string(bestIndex);
    deck.name = best->name;
    deck.rating = best->rating;
    deck.ground = PvpRules::GroundOf(best->rating);
    deck.minions = best->minions;
    deck.relics = best->relics;
    deck.magics = best->magics;
    return PvpFound{{deck.uid, deck.name, deck.ground, deck.rating, true}, deck};
}

} // namespace backend
