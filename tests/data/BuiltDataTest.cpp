// The data file and texts the build makes from content/ are the ones players
// get: load them through the game's own manager and ask what the game asks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/ZUDataManager.h"
#include "engine/DataResources.h"

namespace {

// The test parameter is the language number, so each test runs once for every language listed at
// the suite's instantiation.
class BuiltDataTest : public ::testing::TestWithParam<int32_t> {
protected:
    void SetUp() override
    {
        engine::set_content_dir(ZU_TEST_CONTENT_DIR);
        const int32_t lang = GetParam();
        // The first hook answers with the language under test and the second ignores attempts to
        // change it. Hooks and content directory must be in place before the reset, because the
        // next Instance() loads with them.
        ZUDataManager::SetLanguageHooks({[lang] { return lang; }, [](int32_t) {}, {}});
        ZUDataManager::ResetInstance();
    }
    void TearDown() override
    {
        // Drops the instance made with the test's hooks, so that later tests do not inherit its
        // language.
        ZUDataManager::ResetInstance();
        ZUDataManager::RestoreDefaultLanguageHooks();
    }
};

TEST_P(BuiltDataTest, LoadsAndAnswersWhatTheGameAsks)
{
    auto& db = ZUDataManager::Instance();
    ASSERT_TRUE(db.IsLoaded()) << db.GetLoadError();
    EXPECT_EQ(static_cast<int32_t>(db.GetLanguage()), GetParam());

    EXPECT_GE(db.GetTotalMinionCount(), 137);
    EXPECT_EQ(db.GetMagicCount(), 10);
    EXPECT_GT(db.GetQuestsNum(), 0);
    for (int32_t rank = 0; rank < ZUDataManager::NUM_RANKS; ++rank) {
        const auto& list = db.GetMinionRankList(rank);
        ASSERT_FALSE(list.empty()) << "rank " << rank;
        // A random draw is checked three ways: it is listed, its row exists, and the row's own
        // Rank agrees with the list.
        const int32_t drawn = db.GetRandomMinionIndex_fromRank(rank);
        EXPECT_NE(std::find(list.begin(), list.end(), drawn), list.end()) << "rank " << rank;
        EXPECT_EQ(db.GetMinionInfo(drawn).Rank(), rank);
    }
    for (int32_t rank = 0; rank < 5; ++rank)
        EXPECT_GE(db.GetRandomRelicIndex_fromRank(rank), 0) << "relic rank " << rank;

    EXPECT_FALSE(db.GetStageMinions(1).empty());
    EXPECT_FALSE(db.GetStageMinions(31).empty()) << "generated stages";
    for (int32_t dungeon = 0; dungeon < ZUDataManager::NUM_DUNGEONS; ++dungeon)
        EXPECT_NE(db.GetDungeonParam(dungeon, 0), nullptr) << "dungeon " << dungeon;

    const auto base = db.GetLevelBaseValue(0, 1);
    EXPECT_GT(base.F(), 0);
    EXPECT_TRUE(db.GetCostReinforce_from_to(0, 10).IsBigger(ZUDouble(0)));
}

TEST_P(BuiltDataTest, TextsOfTheChosenLanguageResolve)
{
    auto& db = ZUDataManager::Instance();
    ASSERT_TRUE(db.IsLoaded()) << db.GetLoadError();
    // A key without a text comes back unchanged, so a result that differs from the key proves that
    // a text was found.
    for (const char* key : {"m0", "r0", "q0", "magic0", "token_0", "uiPopup40", "in1min"})
        EXPECT_NE(db.GetLocalizedString(key), key) << key;
    EXPECT_EQ(db.GetLocalizedString("no such key"), "no such key");
}

// LANGUAGE: ENGLISH 0, JAPAN 1, CHINA_TRAD 2, KOREA 3.
INSTANTIATE_TEST_SUITE_P(EachLanguage, BuiltDataTest, ::testing::Values(0, 1, 2, 3));

TEST(BuiltDataTexts, LanguagesDiffer)
{
    // This test has no fixture, so it sets the directory and the hooks itself and puts the default
    // hooks back.
    engine::set_content_dir(ZU_TEST_CONTENT_DIR);
    std::string texts[4];
    for (int32_t lang = 0; lang < 4; ++lang) {
        ZUDataManager::SetLanguageHooks({[lang] { return lang; }, [](int32_t) {}, {}});
        // Without the reset, the later rounds would read the texts of the first language again.
        ZUDataManager::ResetInstance();
        texts[lang] = ZUDataManager::Instance().GetLocalizedString("uiPopup40");
    }
    ZUDataManager::ResetInstance();
    ZUDataManager::RestoreDefaultLanguageHooks();
    // Compares the six pairs of the four languages; two equal texts would mean that one language
    // shows another's.
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            EXPECT_NE(texts[a], texts[b]) << a << " vs " << b;
}

} // namespace
