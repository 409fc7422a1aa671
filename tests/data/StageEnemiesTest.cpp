/*
 * Checks how ZUDataManager turns a stage or dungeon number into a list of enemies. Stages up to 30
 * read fixed rows, later ones are drawn at random by counts per rank, and dungeons read rows of
 * their own. Both queries fill one list from a stack of spare entries, so a result holds only
 * until the next query. Each test loads its own tables through Load, and tests that need known
 * draws seed or script the shared random source.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "data/ZUDataManager.h"
#include "engine/Random.h"
#include "fixtures/ZUDBFixture.h"

using zu_test::DataTables;
using zu_test::SmallTables;

namespace {

class StageEnemiesTest : public ::testing::Test {
protected:
    ZUDataManager& Load(const DataTables& tables = SmallTables())
    {
        content.WriteData(zu_test::BuildZUDB(tables));
        ZUDataManager& dm = ZUDataManager::Instance();
        // ASSERT macros return without a value, so they cannot be used in a function that returns
        // a reference. A load failure is therefore reported here and the test goes on.
        EXPECT_TRUE(dm.IsLoaded()) << dm.GetLoadError();
        return dm;
    }

    zu_test::TempContent content;
};

using List = std::vector<StageMinion>;

TEST_F(StageEnemiesTest, FixedStagesReadTheirRowUpToNumElement)
{
    ZUDataManager& dm = Load();
    // Row s-1 holds (s + j) % 32, j + 1 in all ten slots.
    struct Case { int32_t stage; List expected; };
    const Case cases[] = {
        {1, {{1, 1}}},
        {3, {{3, 1}, {4, 2}, {5, 3}}}, // slot 3 holds data but is not in use
        {5, {}},                       // NumElement 0
        {12, {{12, 1}, {13, 2}, {14, 3}}},
        {0, {}},
        {-4, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dm.GetStageMinions(c.stage), c.expected) << "stage " << c.stage;

    // Stage 30 is the last fixed row; it claims 12 entries of its ten slots.
    const List& last = dm.GetStageMinions(30);
    // The claimed 12 is cut to the ten slots present. This must be an ASSERT because front() and
    // back() on an empty list are undefined.
    ASSERT_EQ(last.size(), 10u);
    EXPECT_EQ(last.front(), StageMinion(30 % 32, 1));
    EXPECT_EQ(last.back(), StageMinion((30 + 9) % 32, 10));
}

TEST_F(StageEnemiesTest, MissingFixedRowGivesAnEmptyList)
{
    DataTables tables = SmallTables();
    tables.stages.resize(10);
    ZUDataManager& dm = Load(tables);
    EXPECT_EQ(dm.GetStageMinions(10).size(), 10u);
    // A missing fixed row gives nothing; the stage does not fall over into the generated kind.
    EXPECT_TRUE(dm.GetStageMinions(11).empty());
    EXPECT_TRUE(dm.GetStageMinions(30).empty());
}

TEST_F(StageEnemiesTest, GeneratedStagesFollowCountsRatiosAndSpecies)
{
    ZUDataManager& dm = Load();
    struct Case { int32_t stage, a, position; std::vector<int32_t> counts; std::size_t total; int32_t species; };
    // Each rank's count is truncated on its own, so the total can fall short of a: at position 0
    // the counts fit shares of 40, 30 and 30 percent, and a = 14 gives 5 + 4 + 4 = 13. The base
    // count does not rise steadily either, dropping from 57 at stage 500 to 19 at 501.
    const Case cases[] = {
        {31, 14, 0, {5, 4, 4, 0, 0, 0, 0, 0}, 13, 3},
        {50, 21, 0, {8, 6, 6, 0, 0, 0, 0, 0}, 20, 1},
        {100, 30, 0, {12, 9, 9, 0, 0, 0, 0, 0}, 30, 2},
        {150, 22, 0, {8, 6, 6, 0, 0, 0, 0, 0}, 20, 3},
        {500, 57, 1, {19, 17, 17, 2, 0, 0, 0, 0}, 55, 2},
        {501, 19, 1, {6, 5, 5, 0, 0, 0, 0, 0}, 16, 2},
        {600, 40, 1, {14, 12, 12, 2, 0, 0, 0, 0}, 40, 0},
        {1000, 96, 2, {28, 28, 28, 9, 0, 0, 0, 0}, 93, 0},
        {2000, 136, 4, {27, 27, 40, 27, 13, 0, 0, 0}, 134, 0},
        {4000, 216, 8, {10, 21, 21, 43, 43, 43, 21, 10}, 212, 0},
        {6000, 296, 11, {14, 14, 14, 14, 59, 59, 59, 59}, 292, 0},
    };
    engine::rng().Seed(11);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        EXPECT_EQ(ZUStageEnemies::BaseEnemyCount(c.stage), c.a);
        EXPECT_EQ(ZUStageEnemies::RatioPosition(c.stage), c.position);
        EXPECT_EQ(ZUStageEnemies::StageSpecies(c.stage), c.species);

        const List& list = dm.GetStageMinions(c.stage);
        EXPECT_EQ(dm.Enemies().NumRanks(), c.counts);
        // The loops below index the list by these counts, so a wrong size has to end the test
        // before they read past its end.
        ASSERT_EQ(list.size(), c.total);
        // One entry per enemy, rank 0 first, each drawn from its species and
        // rank's candidates.
        std::size_t at = 0;
        for (int r = 0; r < 8; ++r) {
            const std::vector<int32_t>& pool = dm.GetCandidates()[c.species][r];
            // The position at runs on across ranks: for stage 31, entries 0 to 4 are rank 0, 5 to
            // 8 rank 1 and 9 to 12 rank 2.
            for (int32_t n = 0; n < c.counts[r]; ++n, ++at) {
                EXPECT_EQ(list[at]._mNum, 1);
                EXPECT_NE(std::find(pool.begin(), pool.end(), list[at]._mIndex), pool.end())
                    << "entry " << at << " minion " << list[at]._mIndex << " rank " << r;
            }
        }
    }
    // The position is stage / 500, held at 11: 5500 is the first stage to reach it, and 12345
    // would otherwise give 24.
    EXPECT_EQ(ZUStageEnemies::RatioPosition(5500), 11);
    EXPECT_EQ(ZUStageEnemies::RatioPosition(12345), 11);
}

TEST_F(StageEnemiesTest, GeneratedDrawsUseTheSharedRandomSource)
{
    ZUDataManager& dm = Load();
    engine::rng().Seed(99);
    // This must be a copy. A reference would point at the shared list, and the second query would
    // then be compared with itself.
    const List first = dm.GetStageMinions(777);
    engine::rng().Seed(99);
    EXPECT_EQ(dm.GetStageMinions(777), first) << "a seed reproduces the enemies";

    // Scripted positions pick the candidates: species 3 rank 0 is {3, 35}.
    engine::rng().clear_script();
    // Stage 31 takes one draw per enemy, 13 in all. The five rank-0 draws pick position 1, minion
    // 35, and the other eight pick position 0.
    for (int i = 0; i < 13; ++i)
        engine::rng().queue_int(i < 5 ? 1 : 0);
    const List& list = dm.GetStageMinions(31);
    ASSERT_EQ(list.size(), 13u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(list[i]._mIndex, 35);
    EXPECT_EQ(list[5]._mIndex, 7); // species 3 rank 1 is {7, 39}
    // The random source outlives the test, so queued values left behind could feed a later one.
    engine::rng().clear_script();
}

TEST_F(StageEnemiesTest, EmptyCandidateListIsSkipped)
{
    DataTables tables = SmallTables();
    // Take species 3's rank-0 minions (3 and 35) out of the rank lists.
    tables.minions[3] = zu_test::MakeMinion(3, 0, 3, true);
    tables.minions[35] = zu_test::MakeMinion(35, 0, 3, true);
    // The rank lists are stored apart from the minions and must be rebuilt after the change, or 3
    // and 35 would remain candidates.
    tables.minionRankSet = zu_test::RankSetOf(tables.minions);
    ZUDataManager& dm = Load(tables);
    const List& list = dm.GetStageMinions(31);
    EXPECT_EQ(list.size(), 8u) << "the 5 rank-0 enemies have nothing to draw from";
    EXPECT_EQ(dm.Enemies().NumRanks()[0], 5) << "the counts still follow the tables";
}

TEST_F(StageEnemiesTest, DungeonRowsTakeEachUsedSlot)
{
    ZUDataManager& dm = Load();
    // Dungeon d row r: (10d, r), (10d+1, r+1), (10d+2, r+2); row 0 empty,
    // row 1 only slot 2, row 2 without slot 1.
    struct Case { int32_t dungeon, row; List expected; };
    // Unused slots are skipped and the rest keep their order, so row 2 of dungeon 2 goes from 20
    // straight to 22. A dungeon or row outside the tables gives an empty list.
    const Case cases[] = {
        {0, 0, {}},
        {1, 1, {{12, 3}}},
        {2, 2, {{20, 2}, {22, 4}}},
        {4, 59, {{40, 59}, {41, 60}, {42, 61}}},
        {5, 3, {}},
        {-1, 3, {}},
        {3, 60, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dm.GetDungeonEnemy(c.dungeon, c.row), c.expected) << c.dungeon << "/" << c.row;
}

TEST_F(StageEnemiesTest, BothQueriesRefillOneSharedList)
{
    ZUDataManager& dm = Load();
    const List& stage = dm.GetStageMinions(3);
    const List& dungeon = dm.GetDungeonEnemy(4, 59);
    // Both references name the same list, so a caller that needs the stage's enemies after a
    // dungeon query has to copy them first.
    EXPECT_EQ(&stage, &dungeon);
    EXPECT_EQ(stage, (List{{40, 59}, {41, 60}, {42, 61}})) << "the stage's entries are replaced";
}

TEST_F(StageEnemiesTest, SpareEntriesAreRecycledAndGrowByTen)
{
    ZUDataManager& dm = Load();
    const ZUStageEnemies& enemies = dm.Enemies();
    EXPECT_EQ(enemies.SpareCount(), 10u);

    dm.GetStageMinions(31); // 13 entries: the stack ran dry once
    // Ten spares cover the first ten entries, and the eleventh triggers another ten: 13 in the
    // list plus 7 spare make 20. A refill returns the old entries first, so the sum stays the
    // same.
    EXPECT_EQ(enemies.List().size() + enemies.SpareCount(), 20u);
    dm.GetStageMinions(1);
    EXPECT_EQ(enemies.List().size() + enemies.SpareCount(), 20u) << "entries never get lost";
    dm.ClearStageMinionList();
    EXPECT_EQ(enemies.SpareCount(), 20u);
    EXPECT_TRUE(enemies.List().empty());

    StageMinion taken = dm.ReuseStageMinion();
    EXPECT_EQ(enemies.SpareCount(), 19u);
    dm.TrashStageMinion(taken);
    EXPECT_EQ(enemies.SpareCount(), 20u);
    // LoadStageMinion adds the given number of new spares, 20 + 3, without touching the list.
    dm.LoadStageMinion(3);
    EXPECT_EQ(enemies.SpareCount(), 23u);
}

TEST(RebirthRewardTest, GrowsByASteppedAmountPerTenStages)
{
    struct Case { int32_t stage, reward; };
    // The reward starts at 100 for stage 30 and rises once per full ten stages, by 50, then 65,
    // then 80, each rise 15 larger than the last. So 60 gives 100 + 50 + 65 + 80 = 295, 39 still
    // gives 100, and a huge stage stops at INT_MAX instead of overflowing.
    for (Case c : {Case{-5, 0}, Case{29, 0}, Case{30, 100}, Case{39, 100}, Case{40, 150}, Case{50, 215},
                   Case{60, 295}, Case{100, 765}, Case{130, 1275}, Case{INT_MAX, INT_MAX}}) {
        EXPECT_EQ(ZUStageEnemies::GetRebirthReward(c.stage), c.reward) << c.stage;
    }
}

} // namespace
