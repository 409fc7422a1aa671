// The deck's arrivals in battle: the staggered schedule at a battle's build,
// re-entry, and what may not arrive.
#include "DeckFixture.h"

#include <algorithm>
#include <map>

#include "engine/Random.h"

namespace collection_testing {
namespace {

class Recall : public DeckFixture {
protected:
    // Game time runs at the scale; the frames are real ones.
    void RunGameSeconds(double seconds, float scale = 1.0f)
    {
        H().set_time_scale(scale);
        H().advance(seconds / scale);
    }
    size_t Pending() { return battle->Timers().GetLiveTimerCount(); }
};

TEST_F(Recall, EveryDeckMinionIsScheduledOnceAtStaggeredDelaysAndArrivesThen)
{
    for (float scale : {1.0f, 2.0f, 5.0f}) {
        for (uint64_t seed : {1u, 2u, 3u, 4u}) {
            SCOPED_TRACE(testing::Message() << "scale " << scale << " seed " << seed);
            SetUp(); // a fresh run for each case
            engine::rng().Seed(seed);
            std::vector<uint32_t> deckIds;
            for (int i = 0; i < 4; ++i)
                deckIds.push_back(Own(10 + i, true));
            const uint32_t inven = Own(20, false);
            InitDeck();
            deck->StartRecallMinions();

            // One preload per deck minion, none for the inventory.
            std::vector<int32_t> kinds = battle->servants;
            std::sort(kinds.begin(), kinds.end());
            EXPECT_EQ(kinds, (std::vector<int32_t>{10, 11, 12, 13}));

            // The k-th scheduled is due about 2 + (1 or 2) x k, jittered by -2..+1.
            ASSERT_EQ(battle->scheduled.size(), 4u);
            std::map<uint32_t, float> delayOf;
            for (size_t k = 0; k < 4; ++k) {
                const float d = battle->scheduled[k].delay;
                EXPECT_GE(d, std::max(0.1f, static_cast<float>(k))) << k;
                EXPECT_LE(d, 2.0f * k + 3.0f) << k;
                EXPECT_TRUE(d == 0.1f || std::round(d) == d) << d << ": whole seconds, or the 0.1 s floor";
                delayOf[battle->scheduled[k].id] = d;
            }
            EXPECT_EQ(delayOf.size(), 4u);
            EXPECT_EQ(Pending(), 4u);

            RunGameSeconds(12.0, scale);
            for (uint32_t id : deckIds)
                EXPECT_EQ(battle->SpawnCount(id), 1) << id;
            EXPECT_EQ(battle->SpawnCount(inven), 0);
            // Each arrived at its delay of game time, within a frame of it.
            for (const auto& s : battle->spawned) {
                const double due = delayOf[s.record.GetId()];
                EXPECT_GE(s.gameTime + 1e-4, due);
                EXPECT_LE(s.gameTime, due + scale / 60.0 + 1e-4);
            }
            EXPECT_EQ(Pending(), 0u);
            H().set_time_scale(1.0f);
        }
    }
}

TEST_F(Recall, TheDrawnOrderVariesBetweenBattles)
{
    for (int i = 0; i < 5; ++i)
        Own(10 + i, true);
    InitDeck();
    std::set<uint32_t> firsts;
    for (int battleNo = 0; battleNo < 30; ++battleNo) {
        battle->scheduled.clear();
        deck->StartRecallMinions();
        firsts.insert(battle->scheduled.front().id);
    }
    EXPECT_GT(firsts.size(), 2u);
}

TEST_F(Recall, ASecondReservationReplacesTheFirst)
{
    const uint32_t id = Own(10, true);
    InitDeck();
    // Both in one frame, and again across frames.
    EXPECT_TRUE(deck->ReserveRecallMinion(id, 18));
    EXPECT_TRUE(deck->ReserveRecallMinion(id, 18));
    EXPECT_EQ(Pending(), 1u);
    RunGameSeconds(5.0);
    EXPECT_TRUE(deck->ReserveRecallMinion(id, 18));
    const float later = battle->scheduled.back().delay;
    EXPECT_GE(later, 16.0f);
    EXPECT_LE(later, 19.0f);
    EXPECT_EQ(Pending(), 1u);
    RunGameSeconds(30.0);
    ASSERT_EQ(battle->SpawnCount(id), 1);
    EXPECT_NEAR(battle->spawned[0].gameTime, 5.0 + later, 0.05);
}

TEST_F(Recall, AMinionMovedToTheInventoryOrSoldNeverArrives)
{
    const uint32_t moved = Own(10, true);
    const uint32_t sold = Own(11, true);
    const uint32_t stays = Own(12, true);
    InitDeck();
    deck->StartRecallMinions();
    deck->MoveItemDeck(moved);
    deck->RemoveItem(sold);
    RunGameSeconds(30.0);
    EXPECT_EQ(battle->SpawnCount(moved), 0);
    EXPECT_EQ(battle->SpawnCount(sold), 0);
    EXPECT_EQ(battle->SpawnCount(stays), 1);
    // The move also dropped the moved minion's timer.
    EXPECT_EQ(Pending(), 0u);
}

TEST_F(Recall, AMinionJoiningTheDeckDuringABattleArrivesAbout18sLater)
{
    const uint32_t id = Own(10, false);
    InitDeck();
    deck->MoveItemDeck(id);
    ASSERT_EQ(battle->scheduled.size(), 1u);
    EXPECT_GE(battle->scheduled[0].delay, 16.0f);
    EXPECT_LE(battle->scheduled[0].delay, 19.0f);

    deck->AddNewItem(15); // lands on the deck
    EXPECT_EQ(battle->servants, (std::vector<int32_t>{15}));
    EXPECT_EQ(battle->scheduled.size(), 2u);
    RunGameSeconds(20.0);
    EXPECT_EQ(battle->spawned.size(), 2u);
}

TEST_F(Recall, NothingIsScheduledOrSpawnedWhileNoBattleRuns)
{
    const uint32_t id = Own(10, true);
    InitDeck();
    EXPECT_TRUE(deck->ReserveRecallMinion(id, 3));
    battle->preparing = false; // victory before the arrival
    EXPECT_FALSE(deck->ReserveRecallMinion(id, 3));
    deck->StartRecallMinions();
    RunGameSeconds(10.0);
    EXPECT_TRUE(battle->spawned.empty());
    EXPECT_FALSE(deck->ReserveRecallMinion(id + 1, 3)); // not owned either
}

TEST_F(Recall, ADungeonBarsItsSpeciesAndTowerLikeMinionsWithoutLeavingGaps)
{
    // Dungeon 3 bans orcs (species 2).
    const int32_t orc = FindMinion([](const auto& r) { return r.Species() == 2 && r.IsLikeTower() == 0; });
    const int32_t tower = FindMinion([](const auto& r) { return r.IsLikeTower() != 0 && r.Species() != 2; });
    const int32_t allowed = FindMinion([](const auto& r) { return r.Species() == 0 && r.IsLikeTower() == 0; });
    ASSERT_GE(std::min({orc, tower, allowed}), 0);
    const uint32_t orcId = Own(orc, true);
    const uint32_t towerId = Own(tower, true);
    const uint32_t okId = Own(allowed, true);
    InitDeck();

    battle->dungeon = true;
    battle->dungeonIndex = 3;
    for (int round = 0; round < 10; ++round) {
        battle->scheduled.clear();
        deck->StartRecallMinions();
        // Only the allowed one, and as the first of the spacing: about 2 s.
        ASSERT_EQ(battle->scheduled.size(), 1u);
        EXPECT_EQ(battle->scheduled[0].id, okId);
        EXPECT_LE(battle->scheduled[0].delay, 3.0f);
    }
    EXPECT_FALSE(deck->ReserveRecallMinion(orcId, 18));
    EXPECT_FALSE(deck->ReserveRecallMinion(towerId, 18));

    // Fire (0) bans none; the tower-like one still stays out.
    battle->dungeonIndex = 0;
    EXPECT_TRUE(deck->ReserveRecallMinion(orcId, 18));
    EXPECT_FALSE(deck->ReserveRecallMinion(towerId, 18));

    // Outside dungeons both fight.
    battle->dungeon = false;
    EXPECT_TRUE(deck->ReserveRecallMinion(towerId, 18));
}

TEST_F(Recall, ANewPlayersStartingDeckIsWhatTheFirstBattleSendsIn)
{
    // The local user of this run is a new player: the deck of the data.
    User().ResetUser();
    const std::vector<ZUMinionData> start = User().GetLoadedMinionData();
    ASSERT_FALSE(start.empty());
    InitDeck();
    deck->StartRecallMinions();
    RunGameSeconds(15.0);

    std::multiset<int32_t> expected, spawned;
    for (const ZUMinionData& m : start) {
        EXPECT_TRUE(m._isOnDeck);
        expected.insert(m._index);
    }
    for (const auto& s : battle->spawned)
        spawned.insert(s.record._index);
    EXPECT_EQ(spawned, expected);
    EXPECT_EQ(spawned, (std::multiset<int32_t>{6, 16, 39, 81}));
    EXPECT_EQ(std::multiset<int32_t>(battle->servants.begin(), battle->servants.end()), expected);
}

} // namespace
} // namespace collection_testing
