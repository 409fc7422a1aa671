// The league service keeps no game data of its own: what it is handed, and
// the defaults a stand-alone zubackend uses, must agree with the game's data.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "backend/pvp/PvpDeck.h"
#include "data/Defs.h"
#include "data/ZUDataManager.h"
#include "engine/testing/TestHarness.h"
#include "modes/PvpGameCatalogue.h"
#include "state/ZULocalUser.h"

namespace {

// Runs on the content directory given by the build instead of the small generated tables, as the
// numbers compared are those of the game's data.
class PvpGameCatalogueTest : public ::testing::Test {
protected:
    engine::testing::TestHarness h{engine::AppConfig{}, std::filesystem::path(ZU_TEST_CONTENT_DIR)};
    const ZUDataManager& Data()
    {
        const ZUDataManager& data = ZUDataManager::Instance();
        // EXPECT is used because ASSERT can't leave a function that returns a value; the load
        // error is printed with the failure.
        EXPECT_TRUE(data.IsLoaded()) << data.GetLoadError();
        return data;
    }
};

// The backend's defaults are separate copies of these numbers, so a change in the tables or in
// Defs must be repeated there or this test fails.
TEST_F(PvpGameCatalogueTest, TheDefaultsAreTheGamesNumbers)
{
    const ZUDataManager& data = Data();
    const backend::PvpCatalogue& d = backend::PvpCatalogue::Default();
    EXPECT_EQ(d.minionKinds, data.GetTotalMinionCount());
    EXPECT_EQ(d.relicKinds, data.GetRelicNum());
    EXPECT_EQ(d.magicKinds, data.GetMagicCount());
    // Magic levels count from 0, so the highest is one below the number of levels.
    EXPECT_EQ(d.maxMagicLevel, ZUDataManager::LEVELS_PER_MAGIC - 1);
    EXPECT_EQ(d.maxMinionReinforce, Defs::MAX_REINFORCE_MINION);
    EXPECT_EQ(d.maxRelicReinforce, Defs::MAX_REINFORCE_RELIC);
    EXPECT_EQ(d.maxDeckMinions, Defs::MAX_MINIONS_PER_DECK);
    EXPECT_EQ(d.maxDeckRelics, Defs::MAX_RELIC_PER_DECK);
    EXPECT_EQ(d.maxDeckMagics, Defs::MAX_AVAILABLE_MAGICS);
    EXPECT_EQ(d.shopItems, ZULocalUser::NUM_SHOP_ITEMS);
    EXPECT_EQ(d.ticketCap, Defs::NUM_PVP_TICKET);
    EXPECT_EQ(d.ticketRefillSeconds, Defs::TIME_REFRESH_PVP_TICKET);
    EXPECT_EQ(d.fullTicketPrice, Defs::COST_MAKE_PVP_TICKET_FULL);
    EXPECT_EQ(d.victoryDia, Defs::REWARD_DIA_FOR_PVP_WIN);
    // The default bots field first-rank minions and relics of the data.
    for (const auto& bot : d.bots) {
        const auto minions = backend::PvpDeck::Parse(bot.minions, backend::PvpDeck::Kind::MINIONS, d);
        // Stops before an unreadable deck is dereferenced below.
        ASSERT_TRUE(minions) << bot.minions;
        const std::vector<int32_t>& firstRank = data.GetMinionRankList(0);
        for (const auto& [kind, level] : *minions)
            EXPECT_NE(std::find(firstRank.begin(), firstRank.end(), kind), firstRank.end()) << kind;
    }
}

// Checks the catalogue built from the loaded data, where the test above looks at the built-in
// defaults.
TEST_F(PvpGameCatalogueTest, EveryBotDeckPassesTheChecksAnUploadPasses)
{
    const backend::PvpCatalogue c = PvpGameCatalogue::From(Data());
    // One bot for each league ground.
    ASSERT_EQ(c.bots.size(), static_cast<size_t>(Defs::MAX_LEAGUE_GROUND));
    // Starts below zero so that a first bot rated 0 passes; after it, ratings must rise strictly,
    // without equal neighbours.
    int64_t lastRating = -1;
    for (const auto& bot : c.bots) {
        EXPECT_TRUE(backend::PvpDeck::Parse(bot.minions, backend::PvpDeck::Kind::MINIONS, c)) << bot.minions;
        EXPECT_TRUE(backend::PvpDeck::Parse(bot.relics, backend::PvpDeck::Kind::RELICS, c)) << bot.relics;
        EXPECT_TRUE(backend::PvpDeck::Parse(bot.magics, backend::PvpDeck::Kind::MAGICS, c)) << bot.magics;
        // Relics and magics may be empty, but a bot without minions may not exist.
        EXPECT_NE(bot.minions, "[]");
        EXPECT_GT(bot.rating, lastRating);
        lastRating = bot.rating;
    }
}

} // namespace
