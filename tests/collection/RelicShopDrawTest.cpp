// The relic shop's rank-table choice and its draw, on made-up rank lists
// (relic r * 100 + k is of rank r) and seeded or scripted random sources.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "collection/ZURelicShopDraw.h"

namespace {

using Lists = std::map<int32_t, std::vector<int32_t>>;

ZURelicShopDraw::RankList From(const Lists& lists)
{
    static const std::vector<int32_t> none;
    return [&lists](int32_t rank) -> const std::vector<int32_t>& {
        auto it = lists.find(rank);
        return it == lists.end() ? none : it->second;
    };
}

Lists TenPerRank(int32_t ranks = 8)
{
    Lists lists;
    for (int32_t r = 0; r < ranks; ++r)
        for (int32_t k = 0; k < 10; ++k)
            lists[r].push_back(r * 100 + k);
    return lists;
}

int32_t RankOf(const ZUShopItem& e) { return e._index / 100; }

// The shops' rank gacha, drawing from the game stream.
const ZURelicSystem& Gacha()
{
    static const ZURelicSystem gacha = [] {
        ZURelicSystem g;
        g.Init();
        return g;
    }();
    return gacha;
}

// The game stream, seeded, for the gacha and the picks alike.
engine::Random& Seeded(uint64_t seed)
{
    engine::rng().clear_script();
    engine::rng().Seed(seed);
    return engine::rng();
}

TEST(RelicShopRankTable, TheEquippedRelicsChooseTheTableBucketByBucket)
{
    const struct {
        std::vector<int32_t> ranks;
        int32_t table;
    } cases[] = {
        {{}, 0},
        {{3, 3, 3}, 3},
        {{3, 3, 3, 4, 6}, 3},      // two of rank 4 or above keep table 3
        {{3, 3, 3, 4, 6, 7}, 4},   // ranks 4 and above share one bucket
        {{2, 2, 2}, 2},
        {{2, 2, 3, 3}, 0},         // buckets are not added up
        {{1, 1, 1, 0, 0, 0, 0}, 1},
        {{0, 0, 0, 0, 0}, 0},
        {{2, 2, 2, 1, 1, 1}, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZURelicShopDraw::RankTableFor(c.ranks), c.table) << ::testing::PrintToString(c.ranks);
    }
}

TEST(RelicShopDraw, EachPositionTakesItsTablesRankAndTheRestComeFromTheGacha)
{
    const Lists lists = TenPerRank();
    for (int32_t table = 0; table < ZURelicShopDraw::NUM_TABLES; ++table) {
        engine::Random& rng = Seeded(1000 + table);
        std::vector<ZUShopItem> list;
        ZURelicShopDraw::Draw(table, list, From(lists), Gacha(), rng);
        ASSERT_GE(list.size(), 10u);
        ASSERT_LE(list.size(), 11u);
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(list[i]._type, TYPE_SHOP_ITEM::NORMAL);
            const int8_t want = ZURelicShopDraw::RANK_TABLES[table][i];
            if (want >= 0)
                EXPECT_EQ(RankOf(list[i]), want) << "table " << table << " position " << i;
            else
                EXPECT_LE(RankOf(list[i]), 4) << "the gacha draws ranks 0..4";
        }
    }
    // Table 4: at least a rank 2, a rank 3 and two rank 4 relics.
    engine::Random& rng = Seeded(7);
    std::vector<ZUShopItem> list;
    ZURelicShopDraw::Draw(4, list, From(lists), Gacha(), rng);
    std::map<int32_t, int> count;
    for (int i = 0; i < 10; ++i)
        ++count[RankOf(list[i])];
    EXPECT_GE(count[2], 1);
    EXPECT_GE(count[3], 1);
    EXPECT_GE(count[4], 2);
}

TEST(RelicShopDraw, ARepeatedIndexIsDrawnAgainAtMostTwice)
{
    const Lists two = {{0, {7, 8}}, {1, {20}}, {2, {30}}, {3, {40}}, {4, {50}}};
    // Table 0 position 0 takes 7; position 1 draws 7, 7 again, then 8.
    engine::Random& rng = Seeded(1);
    for (int v : {0, 0, 0, 1})
        rng.queue_int(v);
    std::vector<ZUShopItem> list;
    ZURelicShopDraw::Draw(0, list, From(two), Gacha(), rng);
    ASSERT_GE(list.size(), 4u);
    EXPECT_EQ(list[0]._index, 7);
    EXPECT_EQ(list[1]._index, 8);
    // A rank with one relic fills its positions with it: the third draw is taken.
    const Lists one = {{0, {7}}, {1, {20}}, {2, {30}}, {3, {40}}, {4, {50}}};
    engine::Random& seeded = Seeded(3);
    list.clear();
    ZURelicShopDraw::Draw(0, list, From(one), Gacha(), seeded);
    EXPECT_EQ(std::count_if(list.begin(), list.begin() + 4, [](const ZUShopItem& e) { return e._index == 7; }), 4);
}

TEST(RelicShopDraw, ARankWithoutRelicsFallsBackAndNoEntryNamesNoRelic)
{
    // Ranks 3 and above are empty: table 3 offers ranks 2 instead.
    Lists lists = TenPerRank(3);
    engine::Random& rng = Seeded(11);
    for (int n = 0; n < 200; ++n) {
        std::vector<ZUShopItem> list;
        ZURelicShopDraw::Draw(3, list, From(lists), Gacha(), rng);
        ASSERT_EQ(list.size(), 10u) << "no diamond entry without a relic of rank 4 or 5";
        for (const ZUShopItem& e : list) {
            EXPECT_GE(e._index, 0);
            EXPECT_LE(RankOf(e), 2);
        }
        EXPECT_EQ(RankOf(list[4]), 2) << "rank 4 falls to the nearest rank with relics";
    }
    // No relic at all: nothing is offered.
    engine::Random& other = Seeded(12);
    std::vector<ZUShopItem> empty;
    ZURelicShopDraw::Draw(0, empty, From(Lists{}), Gacha(), other);
    EXPECT_TRUE(empty.empty());
}

TEST(RelicShopDraw, TheDiaEntryComesWithThreePercentOfDrawsAtRankFourOrFive)
{
    const Lists lists = TenPerRank();
    engine::Random& rng = Seeded(20261227);
    constexpr int DRAWS = 20000;
    int withDia = 0;
    std::map<int32_t, int> diaRanks;
    std::map<int32_t, int> gachaRanks;
    for (int n = 0; n < DRAWS; ++n) {
        std::vector<ZUShopItem> list;
        ZURelicShopDraw::Draw(0, list, From(lists), Gacha(), rng);
        for (int i = 5; i < 10; ++i)
            ++gachaRanks[RankOf(list[i])];
        if (list.size() == 11) {
            ++withDia;
            EXPECT_EQ(list[10]._type, TYPE_SHOP_ITEM::SPEND_DIA);
            ++diaRanks[RankOf(list[10])];
        }
    }
    EXPECT_NEAR(withDia / double(DRAWS), 0.03, 0.006);
    EXPECT_EQ(diaRanks[4] + diaRanks[5], withDia);
    EXPECT_LT(diaRanks[5], withDia / 10) << "rank 5 is 1 % of the diamond entries";
    // The gacha's weights 50, 30, 20, 10, 2 over 112.
    const double total = DRAWS * 5.0;
    const double weights[] = {50, 30, 20, 10, 2};
    for (int r = 0; r < 5; ++r)
        EXPECT_NEAR(gachaRanks[r] / total, weights[r] / 112.0, 0.01) << "rank " << r;
}

} // namespace
