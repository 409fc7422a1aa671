#include "backend/pvp/PvpCatalogue.h"

#include <string>

namespace backend {

namespace {
// First-rank minions of each species and a few plain relics: what a new
// player meets. Stronger bots field the same kinds at higher reinforcement.
constexpr int64_t BOT_MINIONS[] = {0, 1, 2, 3, 5, 7, 14, 15};
constexpr int64_t BOT_RELICS[] = {0, 1, 2, 3};
constexpr int64_t BOT_MAGICS[] = {1, 2, 3};
constexpr int BOT_COUNT = 18;

std::string Deck(const int64_t* kinds, size_t count, int64_t level, size_t take)
{
    std::string out = "[";
    for (size_t i = 0; i < count && i < take; ++i) {
        if (i > 0)
            out += ",";
        out += std::to_string(kinds[i]) + ":" + std::to_string(level);
    }
    return out + "]";
}

PvpCatalogue MakeDefault()
{
    PvpCatalogue c;
    for (int i = 0; i < BOT_COUNT; ++i) {
        PvpBot bot;
        bot.name = "Keeper " + std::to_string(i + 1);
        // One bot per ground, from the bottom of ground 1 to the top.
        bot.rating = 750 + 100 * i;
        const int64_t level = 1 + 10 * i;
        bot.minions = Deck(BOT_MINIONS, std::size(BOT_MINIONS), level, 4 + i / 3);
        bot.relics = Deck(BOT_RELICS, std::size(BOT_RELICS), 1 + i, 1 + i / 6);
        bot.magics = Deck(BOT_MAGICS, std::size(BOT_MAGICS), i / 2 < 9 ? i / 2 : 9, i / 6);
        c.bots.push_back(std::move(bot));
    }
    return c;
}
} // namespace

const PvpCatalogue& PvpCatalogue::Default()
{
    static const PvpCatalogue catalogue = MakeDefault();
    return catalogue;
}

} // namespace backend
