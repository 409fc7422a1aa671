/*
 * Builds the default catalogue, whose bots come from formulas over their index, so that rating,
 * deck size and levels rise together along the ladder.
 */
#include "backend/pvp/PvpCatalogue.h"

#include <algorithm>
#include <string>

namespace backend {

namespace {
constexpr int BOT_COUNT = 18;
constexpr int64_t MAX_BOT_MAGIC_LEVEL = 9;

std::string Deck(const std::vector<int64_t>& kinds, size_t take, int64_t level)
{
    // Gives the first `take` kinds one common level: kinds 0, 1, 2 with take 2 and level 11 make
    // "[0:11,1:11]", and take 0 makes "[]". A `take` beyond the list uses the whole list.
    std::string out = "[";
    for (size_t i = 0; i < kinds.size() && i < take; ++i)
        out += (i ? "," : "") + std::to_string(kinds[i]) + ":" + std::to_string(level);
    return out + "]";
}
} // namespace

std::vector<PvpBot> PvpCatalogue::Ladder(const std::vector<int64_t>& minions, const std::vector<int64_t>& relics,
                                         const std::vector<int64_t>& magics)
{
    std::vector<PvpBot> bots;
    for (int i = 0; i < BOT_COUNT; ++i) {
        PvpBot bot;
        bot.name = "Keeper " + std::to_string(i + 1);
        // Ratings run from 750 to 2450. The last bot (i = 17) asks for 9 minions at level 171, 3
        // relics at 18 and 2 magics at 8; Default() lists 8 minions, so it fields 8.
        bot.rating = 750 + 100 * i;
        bot.minions = Deck(minions, static_cast<size_t>(4 + i / 3), 1 + 10 * i);
        bot.relics = Deck(relics, static_cast<size_t>(1 + i / 6), 1 + i);
        bot.magics = Deck(magics, static_cast<size_t>(i / 6), std::min<int64_t>(i / 2, MAX_BOT_MAGIC_LEVEL));
        bots.push_back(std::move(bot));
    }
    return bots;
}

const PvpCatalogue& PvpCatalogue::Default()
{
    // First-rank minions of each species and a few plain relics of the
    // game's data: what a new player meets.
    static const PvpCatalogue catalogue = [] {
        PvpCatalogue c;
        c.bots = Ladder({0, 1, 2, 3, 5, 7, 14, 15}, {0, 1, 2, 3}, {1, 2, 3});
        return c;
    }();
    return catalogue;
}

} // namespace backend
