/*
 * Builds small data files, writes them to a temporary content directory and checks what the data
 * manager answers inside, at the edge of and outside its tables. The file has to be written before
 * the first Instance() call, because that access loads it; a file written later is seen after
 * ResetInstance. Random picks are tested by queueing the numbers the shared generator will hand
 * out, so leftovers are cleared between tests. The last part feeds in files that must be refused
 * and expects an error together with empty or zero answers.
 */
#include <gtest/gtest.h>

#include <map>

#include "data/ZUDataManager.h"
#include "engine/Random.h"
#include "fixtures/LogCapture.h"
#include "fixtures/ZUDBFixture.h"

using zu_test::DataTables;
using zu_test::SmallTables;

namespace {

class DataManagerTest : public ::testing::Test {
protected:
    // Writes the file and then asks for the instance. It does not reset, so a second call within
    // one test would still return the data loaded first.
    ZUDataManager& Load(const DataTables& tables = SmallTables())
    {
        content.WriteData(zu_test::BuildZUDB(tables));
        return ZUDataManager::Instance();
    }
    // Numbers left in the script would otherwise be handed to the next test's draws.
    void TearDown() override { engine::rng().clear_script(); }

    zu_test::TempContent content;
};

TEST_F(DataManagerTest, LoadsTheFileAndCountsItsTables)
{
    ZUDataManager& dm = Load();
    ASSERT_TRUE(dm.IsLoaded()) << dm.GetLoadError();
    EXPECT_TRUE(dm.GetLoadError().empty());
    EXPECT_EQ(dm.GetTotalMinionCount(), 41);
    EXPECT_EQ(dm.GetMinionMaxIndex(), 40);
    EXPECT_EQ(dm.GetRelicNum(), 16);
    EXPECT_EQ(dm.GetQuestsNum(), 3);
    EXPECT_EQ(dm.GetMagicCount(), 3);
    EXPECT_EQ(&dm, &ZUDataManager::Instance()) << "one instance for the run";
}

TEST_F(DataManagerTest, ResetLoadsTheNewFile)
{
    ASSERT_EQ(Load().GetTotalMinionCount(), 41);
    DataTables tables = SmallTables();
    tables.minions.resize(20);
    // The rank strings are rebuilt for the shorter table, as the old ones name minions that are
    // now gone.
    tables.minionRankSet = zu_test::RankSetOf(tables.minions);
    content.WriteData(zu_test::BuildZUDB(tables));
    EXPECT_EQ(ZUDataManager::Instance().GetTotalMinionCount(), 41) << "loaded once, not per access";
    ZUDataManager::ResetInstance();
    EXPECT_EQ(ZUDataManager::Instance().GetTotalMinionCount(), 20);
}

TEST_F(DataManagerTest, ClampedRowQueriesClampAtBothEnds)
{
    ZUDataManager& dm = Load();
    struct Case { int32_t index, minion, relic, magic; };
    // The tables have 41, 16 and 3 rows. Index 16 is inside the first but past the others, so it
    // reads minion 16, relic 15 and magic 2.
    const Case cases[] = {
        {0, 0, 0, 0}, {2, 2, 2, 2}, {15, 15, 15, 2}, {16, 16, 15, 2},
        {40, 40, 15, 2}, {41, 40, 15, 2}, {100000, 40, 15, 2}, {-3, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(dm.GetMinionInfo(c.index).Index(), c.minion);
        EXPECT_EQ(dm.GetRelicInfo(c.index).Index(), c.relic);
        // The small table gives magic row n an opening cost of 100 x (n + 1), so a cost of 300
        // shows that row 2 was read.
        EXPECT_EQ(dm.GetMagicInfo(c.index).OpenCost(), 100 * (c.magic + 1));
    }
    EXPECT_EQ(dm.GetMinionInfo(3).HpBase(), 1003);
    EXPECT_EQ(dm.GetRelicInfo(5).Rank(), 5);
}

TEST_F(DataManagerTest, UnclampedRowQueriesGiveAnEmptyRowOutsideTheTable)
{
    ZUDataManager& dm = Load();
    EXPECT_EQ(dm.GetQuestInfo(2).Index(), 2);
    EXPECT_EQ(dm.GetQuestInfo(2).Time(), 30);
    // The quest table has three rows, so 3 is the first index past it. Unlike the clamped queries,
    // this must give the empty row and not repeat quest 2.
    for (int32_t bad : {3, -1, 1 << 30})
        EXPECT_EQ(dm.GetQuestInfo(bad).Time(), 0) << bad;
    for (int32_t bad : {2, -1, 1 << 30})
        EXPECT_EQ(dm.Get_Tower_Info(bad).HpBase(), 0) << bad;
    EXPECT_EQ(dm.Get_Tower_Info(1).HpBase(), 1800);
    EXPECT_EQ(dm.Get_Tower_Info(1).GuardIndex(), -1);
}

TEST_F(DataManagerTest, MagicLevelsAreTenRowsPerMagic)
{
    ZUDataManager& dm = Load();
    // Starting from -7 shows that the call really writes its results, on failure as well.
    int32_t p0 = -7, p1 = -7, p2 = -7;
    // The row is magic x 10 + level, here 2 x 10 + 4 = 24.
    ASSERT_TRUE(dm.GetParamFromLev(2, 4, p0, p1, p2)); // row 24
    EXPECT_EQ(p0, 204);
    EXPECT_EQ(p1, 1204);
    EXPECT_EQ(p2, -204);
    ASSERT_TRUE(dm.GetParamFromLev(0, 9, p0, p1, p2));
    EXPECT_EQ(p0, 9);
    struct Bad { int32_t magic, lev; };
    // Magic and level need separate checks: magic 1 with level -1 would work out as row 9, which
    // exists but belongs to magic 0. The last case would overflow 32 bits when multiplied by ten.
    for (Bad b : {Bad{3, 0}, Bad{2, 10}, Bad{1, -1}, Bad{-1, 5}, Bad{1 << 29, 0}}) {
        p0 = p1 = p2 = -7;
        EXPECT_FALSE(dm.GetParamFromLev(b.magic, b.lev, p0, p1, p2)) << b.magic << "/" << b.lev;
        // The values joined by "or" are zero only if all three are.
        EXPECT_EQ(p0 | p1 | p2, 0);
    }
}

TEST_F(DataManagerTest, DungeonRowsByNumberAndRow)
{
    ZUDataManager& dm = Load();
    // Row 59 is the last of a dungeon's 60. The small table stores 1000 x dungeon + row in
    // Reinforce, so 4059 confirms both numbers.
    const ZU_DB::DungeonParam* row = dm.GetDungeonParam(4, 59); // stage 9 of difficulty 5
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Reinforce(), 4059);
    ASSERT_NE(dm.GetDungeonParam(0, 13), nullptr);
    EXPECT_EQ(dm.GetDungeonParam(0, 13)->Reinforce(), 13);
    EXPECT_EQ(dm.GetDungeonParam(5, 0), nullptr);
    EXPECT_EQ(dm.GetDungeonParam(-1, 0), nullptr);
    EXPECT_EQ(dm.GetDungeonParam(2, 60), nullptr);
    EXPECT_EQ(dm.GetDungeonParam(2, -1), nullptr);
}

TEST_F(DataManagerTest, ReinforceCosts)
{
    ZUDataManager& dm = Load(); // entries 5, 8, 11, ..., 32
    // Entry i costs 5 + 3i. Steps past the tenth entry cost the same as the last one, and negative
    // steps the same as the first.
    EXPECT_EQ(dm.GetCostReinforceMinion(0), 5);
    EXPECT_EQ(dm.GetCostReinforceMinion(9), 32);
    EXPECT_EQ(dm.GetCostReinforceMinion(10), 32);
    EXPECT_EQ(dm.GetCostReinforceMinion(5000), 32);
    EXPECT_EQ(dm.GetCostReinforceMinion(-2), 5);

    struct Range { int32_t from, to; double sum; };
    // The start counts and the end does not: 0 to 3 is 5 + 8 + 11 = 24. From 8 to 12 the sum is 29
    // for entry 8, 32 for entry 9, and 32 twice more past the list. An empty or reversed range
    // costs 0.
    for (Range r : {Range{5, 5, 0}, Range{7, 5, 0}, Range{0, 3, 24}, Range{0, 10, 185}, Range{8, 12, 29 + 32 * 3},
                    Range{12, 14, 64}, Range{0, 1 << 30, 185 + 32.0 * ((1 << 30) - 10)}}) {
        EXPECT_DOUBLE_EQ(dm.GetCostReinforce_from_to(r.from, r.to).GetDouble(), r.sum) << r.from << ".." << r.to;
    }

    struct Medal { int amount; int32_t steps; };
    // Two steps cost 5 + 8 = 13, so 12 medals buy one and 13 buy two. The full list costs 185, and
    // more medals than that still give 10 steps, although single steps beyond the list do have a
    // price.
    for (Medal m : {Medal{0, 0}, Medal{4, 0}, Medal{5, 1}, Medal{12, 1}, Medal{13, 2}, Medal{184, 9}, Medal{185, 10},
                    Medal{1000000000, 10}}) {
        EXPECT_EQ(dm.GetPossibleReinfoce_byMedalCost(ZUDouble(m.amount)), m.steps) << m.amount;
    }
}

TEST_F(DataManagerTest, LevelUpCostGrowsByAFifthPerRank)
{
    ZUDataManager& dm = Load(); // level l: (100 (l+1), 1), 5 entries
    struct Case { int32_t rank, lev; double cost; };
    // The factor is (rank + 1) / 5, and a second part of 1 multiplies the first by 1000. Rank 3 at
    // level 2 costs 300 x 1000 x 0.8 = 240000. Levels outside 0 to 4 use the nearest entry.
    for (Case c : {Case{0, 0, 20000}, Case{7, 0, 160000}, Case{3, 2, 300000 * 0.8}, Case{0, 4, 100000},
                   Case{0, 99, 100000}, Case{1, -5, 40000}}) {
        EXPECT_DOUBLE_EQ(dm.GetCostLevup1(c.rank, c.lev).GetDouble(), c.cost) << c.rank << "/" << c.lev;
    }
}

TEST_F(DataManagerTest, LevelBaseValueAddsReinforceTimesOnePointThreeInSinglePrecision)
{
    ZUDataManager& dm = Load(); // entry i: (1000 + i, 0), entry 7: (2, 1), 300 entries
    struct Case { int32_t reinforce, lev, entry; };
    // The entry is the whole part of reinforce x 1.3, plus the level, kept within 0 to 299. In
    // single precision 90 x 1.3 falls just below 117 and gives 116, and 170 gives 220 instead of
    // 221; double precision would pick the next entry. The last case goes beyond 32 bits before it
    // is limited.
    for (Case c : {Case{0, 0, 0}, Case{1, 0, 1}, Case{10, 0, 13}, Case{90, 0, 116}, Case{170, 0, 220},
                   Case{90, 5, 121}, Case{1000000, 0, 299}, Case{0, 5000, 299}, Case{-50, 0, 0},
                   Case{2000000000, 2000000000, 299}}) {
        const ZU_DB::NumJisu v = dm.GetLevelBaseValue(c.reinforce, c.lev);
        EXPECT_EQ(v.F(), 1000 + c.entry) << c.reinforce << "/" << c.lev;
        EXPECT_EQ(v.J(), 0);
    }
    // Entry 7 is the odd one with a non-zero second part, to show that both parts come through.
    EXPECT_EQ(dm.GetLevelBaseValue(0, 7).F(), 2);
    EXPECT_EQ(dm.GetLevelBaseValue(0, 7).J(), 1);
}

TEST_F(DataManagerTest, AbsentReinforceListReadsZero)
{
    DataTables tables = SmallTables();
    // The list is left out of the file, which still has to load. The last check matters most: with
    // steps priced at 0, a count by cost alone would have no end.
    tables.costReinforce.reset();
    ZUDataManager& dm = Load(tables);
    ASSERT_TRUE(dm.IsLoaded());
    EXPECT_EQ(dm.GetCostReinforceMinion(0), 0);
    EXPECT_EQ(dm.GetCostReinforceMinion(50), 0);
    EXPECT_EQ(dm.GetCostReinforce_from_to(0, 10).GetDouble(), 0);
    EXPECT_EQ(dm.GetPossibleReinfoce_byMedalCost(ZUDouble(1000)), 0);
}

TEST_F(DataManagerTest, RankStringsAreParsedOnceIntoRankLists)
{
    DataTables tables = SmallTables();
    // One string per rank, with damage of different kinds: a leading comma, a word among the
    // numbers, and indices such as 999 and -1 that have no minion.
    tables.minionRankSet = {"", ",3,4", "5,7", "9", "abc,11", "999,12,-1", "0", "", "13"};
    ZUDataManager& dm = Load(tables);
    using V = std::vector<int32_t>;
    EXPECT_EQ(dm.GetMinionRankList(0), V{}) << "empty string: empty rank";
    EXPECT_EQ(dm.GetMinionRankList(1), V{}) << "a leading comma empties the whole rank";
    EXPECT_EQ(dm.GetMinionRankList(2), (V{5, 7}));
    EXPECT_EQ(dm.GetMinionRankList(3), V{9});
    EXPECT_EQ(dm.GetMinionRankList(4), V{11}) << "a piece that is not a number is left out";
    EXPECT_EQ(dm.GetMinionRankList(5), V{12}) << "indices without a row are left out";
    EXPECT_EQ(dm.GetMinionRankList(6), V{0});
    EXPECT_EQ(dm.GetMinionRankList(7), V{});
    EXPECT_EQ(dm.GetMinionRankList(8), V{}) << "only eight ranks";
    EXPECT_EQ(dm.GetMinionRankList(-1), V{});
    // Candidates follow the rank string, not the row's Rank field: minion 0
    // (Rank 0, human) is listed under rank 6.
    EXPECT_EQ(dm.GetCandidates()[0][6], V{0});
    // The first index is the species and the second the rank. Minions 5 and 7 share the string of
    // rank 2 but belong to species 1 and 3.
    EXPECT_EQ(dm.GetCandidates()[1][2], (V{5}));
    EXPECT_EQ(dm.GetCandidates()[3][2], (V{7}));
}

TEST_F(DataManagerTest, CandidatesBySpeciesAndRankLeaveMonstersOut)
{
    ZUDataManager& dm = Load();
    using V = std::vector<int32_t>;
    for (int s = 0; s < 4; ++s) {
        // Ranks repeat after 32 minions, so ranks 0 and 1 hold a second group, 32 to 39. Minion 40
        // is the monster and appears in none of the lists.
        EXPECT_EQ(dm.GetCandidates()[s][0], (V{s, 32 + s}));
        EXPECT_EQ(dm.GetCandidates()[s][1], (V{4 + s, 36 + s}));
        for (int r = 2; r < 8; ++r)
            EXPECT_EQ(dm.GetCandidates()[s][r], V{4 * r + s});
    }
}

TEST_F(DataManagerTest, RevolutionRowsAndMaps)
{
    ZUDataManager& dm = Load();
    using V = std::vector<int32_t>;
    ASSERT_NE(dm.GetRevolutionMinionInfo(2), nullptr);
    EXPECT_EQ(dm.GetRevolutionMinionInfo(2)->RevIndex(), 10);
    // Minion 0 and the last one, 40, have rows without a recipe; the other three indices lie
    // outside the table. The caller gets null in both cases.
    for (int32_t none : {0, 40, 41, -1, 99999})
        EXPECT_EQ(dm.GetRevolutionMinionInfo(none), nullptr) << none;

    // Materials -1, 12, -1, 7, -1 give 12 and 7; a material named twice
    // counts once; two recipes sharing material 12 are both listed.
    ASSERT_NE(dm.GetListRevMinionIndex_ForMaterial(12), nullptr);
    EXPECT_EQ(*dm.GetListRevMinionIndex_ForMaterial(12), (V{2, 4}));
    EXPECT_EQ(*dm.GetListRevMinionIndex_ForMaterial(7), V{2});
    EXPECT_EQ(*dm.GetListRevMinionIndex_ForMaterial(5), V{3});
    // Empty material places hold -1 and must not be collected as if -1 were a material.
    EXPECT_EQ(dm.GetListRevMinionIndex_ForMaterial(-1), nullptr);
    EXPECT_EQ(dm.GetListRevMinionIndex_ForMaterial(6), nullptr);

    EXPECT_EQ(dm.GetRevMinionBeforeIndex(10), 2) << "first row in table order wins";
    EXPECT_EQ(dm.GetRevMinionBeforeIndex(11), 4);
    EXPECT_EQ(dm.GetRevMinionBeforeIndex(2), -1);

    ASSERT_NE(dm.GetRevolutionRelicInfo(1), nullptr);
    EXPECT_EQ(dm.GetRevolutionRelicInfo(1)->Material0(), 3);
    EXPECT_EQ(dm.GetRevolutionRelicInfo(0), nullptr);
    EXPECT_EQ(dm.GetRevolutionRelicInfo(16), nullptr);
    EXPECT_EQ(*dm.GetListRevRelicIndex_ForMaterial(3), V{1});
    EXPECT_EQ(dm.GetListRevRelicIndex_ForMaterial(12), nullptr) << "minion and relic maps are apart";
    EXPECT_EQ(dm.GetRevBeforeIndex(9), 1);
    EXPECT_EQ(dm.GetRevBeforeIndex(10), -1);
}

TEST_F(DataManagerTest, RecipeTableShorterThanItemsIsNotReadPastItsEnd)
{
    DataTables tables = SmallTables();
    // Drops the recipe of minion 4, which made 11 in the full table. The search for what comes
    // before 11 must then find nothing instead of reading on.
    tables.revMinions.resize(3); // rows 0..2 only
    ZUDataManager& dm = Load(tables);
    ASSERT_TRUE(dm.IsLoaded());
    EXPECT_NE(dm.GetRevolutionMinionInfo(2), nullptr);
    EXPECT_EQ(dm.GetRevolutionMinionInfo(3), nullptr);
    EXPECT_EQ(dm.GetRevMinionBeforeIndex(11), -1);
}

// Adds rank strings with known members, so that a queued draw of 0 or 1 picks a known minion. The
// table is made long enough for minion 111, the rare one in these tests.
class RandomPickTest : public DataManagerTest {
protected:
    // Minions 0..136; rank 0 lists `rank0`, rank 1 "5,111", rank 2 stays empty.
    ZUDataManager& LoadRanks(const std::string& rank0)
    {
        DataTables tables = SmallTables();
        tables.minions.clear();
        for (int32_t i = 0; i < 137; ++i)
            tables.minions.push_back(zu_test::MakeMinion(i, 0, i % 4));
        tables.minionRankSet = {rank0, "5,111", "", "1", "1", "1", "1", "1"};
        // Keeps as many recipe rows as there are minions, none of them with a recipe.
        tables.revMinions.assign(tables.minions.size(), zu_test::NoRecipe());
        tables.relicRankSet = {"0,8", "", "1", "2", "3", "4", "5", "6"};
        return Load(tables);
    }
};

TEST_F(RandomPickTest, RarePickIsDrawnOnceMoreAndTheSecondDrawStands)
{
    ZUDataManager& dm = LoadRanks("111,5");
    // Scripted positions; a sentinel after them shows how many were used.
    struct Case { std::vector<int> draws; int32_t rank, expected; };
    // Draws are positions in the rank string. In "111,5" a draw of 0 picks the rare 111, so a
    // second draw decides; in "5,111" the rare one is at position 1.
    const Case cases[] = {
        {{0, 1}, 0, 5},   // rare first pick: redrawn
        {{1}, 0, 5},      // common first pick: one draw only
        {{0, 0}, 0, 111}, // rare again on the second draw: it stands
        {{1, 0}, 1, 5},   // rank 1 = 5,111
    };
    for (const Case& c : cases) {
        engine::rng().clear_script();
        for (int d : c.draws)
            engine::rng().queue_int(d);
        // The next number after the pick must be this one. Had the pick drawn too little, a case's
        // own number would come out; had it drawn too much, the 777 would be gone.
        engine::rng().queue_int(777);
        EXPECT_EQ(dm.GetRandomMinionIndex_fromRank(c.rank), c.expected);
        EXPECT_EQ(engine::rng().range_int(0, 1000), 777) << "draws used: " << c.draws.size();
    }
    // The daily-quest pick never draws twice.
    engine::rng().clear_script();
    engine::rng().queue_int(0);
    engine::rng().queue_int(777);
    EXPECT_EQ(dm.GetRandomMinionIndex_fromRank_for_dailyQuest(0), 111);
    EXPECT_EQ(engine::rng().range_int(0, 1000), 777);
}

TEST_F(RandomPickTest, OnlyRareMinionOfARankIsStillPicked)
{
    ZUDataManager& dm = LoadRanks("111");
    // Drawing again until a common minion comes up would never finish here; one redraw does.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(dm.GetRandomMinionIndex_fromRank(0), 111);
}

TEST_F(RandomPickTest, EmptyOrUnknownRankGivesMinusOneWithoutDrawing)
{
    ZUDataManager& dm = LoadRanks("111,5");
    engine::rng().queue_int(77);
    EXPECT_EQ(dm.GetRandomMinionIndex_fromRank(2), -1);
    EXPECT_EQ(dm.GetRandomMinionIndex_fromRank(8), -1);
    EXPECT_EQ(dm.GetRandomMinionIndex_fromRank(-1), -1);
    EXPECT_EQ(dm.GetRandomMinionIndex_fromRank_for_dailyQuest(2), -1);
    EXPECT_EQ(dm.GetRandomRelicIndex_fromRank(1), -1) << "a relic rank without relics";
    // The number queued at the start is still first in line, so none of the five calls touched the
    // generator.
    EXPECT_EQ(engine::rng().range_int(0, 1000), 77) << "nothing was drawn";
}

TEST_F(RandomPickTest, PicksCoverTheWholeRankUniformly)
{
    ZUDataManager& dm = LoadRanks("111,5");
    // The seed makes the counts repeatable. The spread of 4000 even draws is about 32, so a
    // tolerance of 200 leaves plenty of room.
    engine::rng().Seed(7);
    std::map<int32_t, int> seen;
    for (int i = 0; i < 4000; ++i)
        ++seen[dm.GetRandomRelicIndex_fromRank(0)];
    // Checked before the entries are read, because reading a missing key from the map would add
    // it.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[0], 2000, 200);
    EXPECT_NEAR(seen[8], 2000, 200);
    // A rare minion comes up about a quarter of the time in a pair: 1/2 x 1/2.
    seen.clear();
    for (int i = 0; i < 4000; ++i)
        ++seen[dm.GetRandomMinionIndex_fromRank(0)];
    EXPECT_NEAR(seen[111], 1000, 150);
    EXPECT_NEAR(seen[5], 3000, 150);
}

// ---- Files that must not load -----------------------------------------------

struct BadFile {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    // A function and not the bytes themselves, so a file is built when its test runs and not while
    // the tests are being listed.
    std::vector<uint8_t> (*make)();
    const char* error; // part of GetLoadError()
};

// An empty result tells the test to write no data file, which is a different case from an empty
// one.
std::vector<uint8_t> NoFile() { return {}; }
std::vector<uint8_t> SaveIdentifier() { return zu_test::BuildZUDB(SmallTables(), "SAVE"); }
std::vector<uint8_t> Truncated()
{
    auto bytes = zu_test::BuildZUDB(SmallTables());
    // The front half keeps the identifier, so the file gets past that check and fails in the
    // verification after it.
    bytes.resize(bytes.size() / 2);
    return bytes;
}
// The identifier sits in bytes 4 to 7, and this file ends in the middle of it.
std::vector<uint8_t> TooShort() { return {'x', 0, 0, 0, 'Z', 'U'}; }
std::vector<uint8_t> NoMinionTable()
{
    DataTables tables = SmallTables();
    // The buffer itself is well formed, so the loader has to notice the absent table on its own.
    tables.withMinionTable = false;
    return zu_test::BuildZUDB(tables);
}
std::vector<uint8_t> RootOffsetOutside()
{
    auto bytes = zu_test::BuildZUDB(SmallTables());
    // The first four bytes are the offset of the root table, lowest byte first. They become
    // 0x7FFFFFF0, far past the end, while the identifier behind them stays intact.
    bytes[0] = 0xF0;
    bytes[1] = 0xFF;
    bytes[2] = 0xFF;
    bytes[3] = 0x7F;
    return bytes;
}

// The parameter comes through WithParamInterface because DataManagerTest is already a test class;
// TestWithParam would bring in a second Test base.
class BadDataFileTest : public DataManagerTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadDataFileTest, IsRefusedWithAClearErrorAndQueriesStaySafe)
{
    const BadFile& bad = GetParam();
    // The text file does hold a translation for "hello", so getting the bare key back at the end
    // shows that texts are not served without the data.
    content.WriteText("db/LocalizedString - en", "x\thello\tHello\n");
    std::vector<uint8_t> bytes = bad.make();
    if (!bytes.empty())
        content.WriteData(bytes);

    // Capturing starts before the first access, since that access loads the file and logs the
    // failure.
    zu_test::LogCapture log;
    ZUDataManager& dm = ZUDataManager::Instance();
    EXPECT_FALSE(dm.IsLoaded());
    EXPECT_NE(dm.GetLoadError().find(bad.error), std::string::npos) << dm.GetLoadError();
    const std::string logged = log.Text();
    EXPECT_NE(logged.find("db/zudb"), std::string::npos) << logged;
    EXPECT_NE(logged.find("error"), std::string::npos) << logged;

    EXPECT_EQ(dm.GetTotalMinionCount(), 0);
    EXPECT_EQ(dm.GetMinionMaxIndex(), -1);
    // With no rows there is nothing to clamp to, so the clamped queries have to fall back to an
    // empty row.
    EXPECT_EQ(dm.GetMinionInfo(3).HpBase(), 0);
    EXPECT_EQ(dm.GetRelicInfo(0).Rank(), 0);
    EXPECT_EQ(dm.GetQuestInfo(0).Time(), 0);
    EXPECT_EQ(dm.GetMagicInfo(0).OpenCost(), 0);
    EXPECT_EQ(dm.GetDungeonParam(0, 0), nullptr);
    EXPECT_EQ(dm.GetCostReinforceMinion(3), 0);
    EXPECT_EQ(dm.GetCostLevup1(3, 3).GetDouble(), 0);
    EXPECT_EQ(dm.GetLevelBaseValue(3, 3).F(), 0);
    EXPECT_EQ(dm.GetRandomMinionIndex_fromRank(0), -1);
    EXPECT_EQ(dm.GetRandomRelicIndex_fromRank(0), -1);
    EXPECT_EQ(dm.GetRevolutionMinionInfo(0), nullptr);
    EXPECT_TRUE(dm.GetStageMinions(1).empty());
    EXPECT_TRUE(dm.GetStageMinions(31).empty());
    EXPECT_TRUE(dm.GetDungeonEnemy(0, 5).empty());
    EXPECT_EQ(dm.GetLocalizedString("hello"), "hello") << "no texts without the data";
}

// The last argument names each run after its BadFile, so a failure shows the kind of damage and
// not just a number.
INSTANTIATE_TEST_SUITE_P(
    Files, BadDataFileTest,
    ::testing::Values(
        BadFile{"Missing", &NoFile, "missing"},
        BadFile{"SaveIdentifier", &SaveIdentifier,
                "Identifier test failed, you sure the identifier is identical to the generated schema's one?"},
        BadFile{"TooShort", &TooShort, "Identifier test failed"},
        BadFile{"Truncated", &Truncated, "verification failed"},
        BadFile{"RootOffsetOutside", &RootOffsetOutside, "verification failed"},
        BadFile{"NoMinionTable", &NoMinionTable, "Minion"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
