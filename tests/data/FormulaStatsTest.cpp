/*
 * Checks the statistics Formula computes for minions, portals, bosses and towers against a small
 * database written for each test. SetUp puts the tables where the shared ZUDataManager loads them,
 * and ExpectStats compares the four resulting numbers. The fixture's curves are simple enough to
 * work out the expected values by hand.
 */
#include <gtest/gtest.h>

#include "data/Formula.h"
#include "data/ZUDataManager.h"
#include "fixtures/ZUDBFixture.h"

namespace {

// The fixture's level curve: entry i is 1000 + i, entry 7 is (2, 1) = 2000.
// Minion i has HpBase 1000 + i, AtkBase 100 + i, defences 10 + i and 20 + i.
class FormulaStatsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        content.WriteData(zu_test::BuildZUDB(zu_test::SmallTables()));
        // A failed ASSERT here makes gtest skip the test body, so no formula is judged on tables
        // that did not load.
        ASSERT_TRUE(ZUDataManager::Instance().IsLoaded());
    }
    static void ExpectStats(const SpecMinion& s, double hp, double atk, double defP, double defM)
    {
        EXPECT_DOUBLE_EQ(s.hpNum.GetDouble(), hp);
        EXPECT_DOUBLE_EQ(s.atkNum.GetDouble(), atk);
        EXPECT_DOUBLE_EQ(s.defPhysicNum.GetDouble(), defP);
        EXPECT_DOUBLE_EQ(s.defMagicNum.GetDouble(), defM);
    }
    zu_test::TempContent content;
};

TEST_F(FormulaStatsTest, MinionStatisticsArePerMilleOfTheLevelBase)
{
    struct Case { int32_t index, reinforce, level; double l; };
    // The last field is the level base the other inputs must select: reinforce 1 at level 20 gives
    // entry 21, but reinforce 90 at level 0 gives entry 116. For minion 3 at base 2000, HP is 2000
    // x 1003 / 1000 = 2006.
    for (Case c : {Case{3, 0, 0, 1000}, Case{3, 0, 7, 2000}, Case{10, 90, 0, 1116}, Case{0, 1, 20, 1021}}) {
        SCOPED_TRACE(c.index);
        const double hp = c.l * (1000 + c.index) / 1000, atk = c.l * (100 + c.index) / 1000;
        const double defP = c.l * (10 + c.index) / 1000, defM = c.l * (20 + c.index) / 1000;
        ExpectStats(Formula::GetSpec(c.index, c.reinforce, c.level), hp, atk, defP, defM);
        ExpectStats(Formula::GetSpecOrigin(c.index, c.reinforce, c.level), hp, atk, defP, defM);
    }
    // An index past the table reads the last minion (40).
    ExpectStats(Formula::GetSpec(999, 0, 0), 1040, 140, 50, 60);
}

TEST_F(FormulaStatsTest, RelicEffectsRaiseEachStatistic)
{
    // Minion 3 at L 1000: 1003, 103, 13, 23.
    ExpectStats(Formula::GetSpecRelicEffected(3, 0, 0, {50, 10, 100}), 1504.5, 113.3, 26, 46);
    // The effects are percentages in the order HP, attack, defence, the last applied to both
    // defences: 103 x 3 = 309 and 13 x 0.5 = 6.5.
    ExpectStats(Formula::GetSpecEnemyRelicEffected(3, 0, 0, {0, 200, -50}), 1003, 309, 6.5, 11.5);
    ExpectStats(Formula::GetSpecRelicEffected(3, 0, 0, {}), 1003, 103, 13, 23);
}

TEST_F(FormulaStatsTest, PortalBossAndTowerUseTheUnreinforcedLevelBase)
{
    ExpectStats(Formula::GetPortalSpec(7), 4000, 0, 0, 0);
    // Levels past 299 read entry 299, so 5000 gives 2 x 1299 = 2598. Level 7 is checked apart
    // because its entry breaks the 1000 + i pattern.
    for (int32_t level : {0, 1, 250, 5000})
        ExpectStats(Formula::GetPortalSpec(level), 2.0 * (1000 + std::min(level, 299)), 0, 0, 0);
    ExpectStats(Formula::GetPortalBossSpec(7), 10000, 60, 16, 16);
    ExpectStats(Formula::GetTowerlSpec(7), 3500, 60, 4, 4);
    ExpectStats(Formula::GetTowerlSpec(0), 1750, 30, 2, 2);
    EXPECT_DOUBLE_EQ(Formula::GetProperAtk(250, 7).GetDouble(), 500);
    // The base at level 100 is 1100, and 1500 per mille of it is 1650.
    EXPECT_DOUBLE_EQ(Formula::GetProperAtk(1500, 100).GetDouble(), 1650);
}

} // namespace
