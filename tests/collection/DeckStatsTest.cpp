// What the battle, PVP and rebirth read of the owned minions.
#include "DeckFixture.h"

namespace collection_testing {
namespace {

using Stats = DeckFixture;

// Checks the figures that the controller derives from the owned minions: summed buffs, average and
// highest reinforcement, highest level, the strongest stage and the special music. Each test owns
// minions in the deck and, where the difference matters, in the inventory, then sets up the
// controller and compares its answers with sums worked out by hand or from the data. The point
// throughout is which figures read the deck alone and which read every minion.
TEST_F(Stats, StageSkipAndSpeedCountTheDeckWhileJumpAndOfflineCountEveryMinion)
{
    const int32_t skip = FindMinion([](const auto& r) { return r.BuffStageSkip() > 0; });
    const int32_t speed = FindMinion([](const auto& r) { return r.BuffSpeed5Min10() > 0; });
    const int32_t jump = FindMinion([](const auto& r) { return r.BuffStageJump() > 0; });
    const int32_t offline = FindMinion([](const auto& r) { return r.BuffOfflineSpeedUp() > 0; });
    ASSERT_GE(std::min({skip, speed, jump, offline}), 0) << "the data has a minion of each buff";
    const auto& d = Data();
    for (int32_t kind : {skip, speed, jump, offline}) {
        // One copy in the deck and one in the inventory, so a sum over the wrong set differs by a
        // factor of two.
        Own(kind, true);
        Own(kind, false);
    }
    InitDeck();

    BuffMinion expected;
    // A kind picked for two buffs is owned twice over and also added here twice, so the sums still
    // agree.
    for (int32_t kind : {skip, speed, jump, offline}) {
        const auto& row = d.GetMinionInfo(kind);
        // A negative value in the data counts as no buff.
        expected._buffStageSkip += std::max(row.BuffStageSkip(), 0);       // deck copy only
        expected._buffSpeed5 += std::max(row.BuffSpeed5Min10(), 0);
        expected._buffStageJump += 2 * std::max(row.BuffStageJump(), 0);   // both copies
        expected._buffOfflineSpeedUp += 2 * std::max(row.BuffOfflineSpeedUp(), 0);
    }
    const BuffMinion got = deck->GetBuffMinion();
    // Keeps the comparisons below from passing on zeros alone.
    EXPECT_GT(got._buffStageSkip, 0);
    EXPECT_EQ(got._buffStageSkip, expected._buffStageSkip);
    EXPECT_EQ(got._buffSpeed5, expected._buffSpeed5);
    EXPECT_EQ(got._buffStageJump, expected._buffStageJump);
    EXPECT_EQ(got._buffOfflineSpeedUp, expected._buffOfflineSpeedUp);

    // Moved to the inventory, a minion keeps only its jump and offline part.
    for (const ZUMinionData& m : deck->GetAllItemList())
        if (m._isOnDeck)
            deck->MoveItemDeck(m.GetId());
    const BuffMinion inven = deck->GetBuffMinion();
    EXPECT_EQ(inven._buffStageSkip, 0);
    EXPECT_EQ(inven._buffSpeed5, 0);
    EXPECT_EQ(inven._buffStageJump, expected._buffStageJump);
    EXPECT_EQ(inven._buffOfflineSpeedUp, expected._buffOfflineSpeedUp);
}

TEST_F(Stats, StrengthAndAveragesReadTheDeckAndMaximaEveryMinion)
{
    Own(1, true, 10, 100);
    Own(2, true, 11, 3);
    Own(3, true, 11, 50);
    Own(4, false, 900, 0);
    Own(5, false, 0, 0);
    InitDeck();
    EXPECT_EQ(deck->GetAverageMinionReinforce(), 10);    // 32 / 3
    // The other two reach 3 + 12 and 50 + 12, so the first minion decides.
    EXPECT_EQ(deck->CalcStrongMaxStage(), 100 + 11);     // 10 x 1.1 = 11
    EXPECT_EQ(deck->GetMinionMaxReinforce(), 900);
    EXPECT_EQ(deck->GetMinionMaxLev(), 100);
}

TEST_F(Stats, AnEmptyDeckReadsZero)
{
    Own(4, false, 7, 0);
    InitDeck();
    // With no deck minion there is nothing to divide by, and the average must come out as 0. The
    // maximum still reads the inventory.
    EXPECT_EQ(deck->GetAverageMinionReinforce(), 0);
    EXPECT_EQ(deck->CalcStrongMaxStage(), 0);
    EXPECT_EQ(deck->GetMinionMaxReinforce(), 7);
}

TEST_F(Stats, StrengthTruncatesTheReinforcementShare)
{
    Own(1, true, 9, 0);    // 9.9 -> 9
    Own(2, true, 3, 10);   // 10 + 3.3 -> 13
    InitDeck();
    // The best single minion counts, not the sum: 9 and 13 give 13.
    EXPECT_EQ(deck->CalcStrongMaxStage(), 13);
}

TEST_F(Stats, TheSpecialMusicMinionCountsFromTheInventoryToo)
{
    Own(3, true);
    InitDeck();
    EXPECT_FALSE(deck->HasMinionWithSpecailBGM());
    Own(ZUDeckController::SPECIAL_BGM_MINION, false);
    // Makes the controller take in the minion that was added after InitDeck.
    deck->Reset();
    EXPECT_TRUE(deck->HasMinionWithSpecailBGM());
}

} // namespace
} // namespace collection_testing
