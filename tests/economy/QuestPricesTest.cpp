/*
 * Checks the quest price formulas on hand-made table rows, then the controller's gold per second
 * on a full scene. The formula tests need no scene because the row, level and effect are passed
 * in. The controller tests add what the scene supplies: which quests are open and the effects set
 * on the relic link.
 */
#include "QuestFixture.h"

#include "economy/QuestPrices.h"

namespace quest_test {
namespace {

// Fixes the reward at 100, the gain per level at 10 and the opening price at 1000. A value with
// exponent J is multiplied by 1000 to the power J, so 7 with J 1 is 7000.
ZU_DB::QuestParam Row(int time, int costUpgradeF, int costUpgradeJ = 0)
{
    return ZU_DB::QuestParam(0, 0, 0, time, 100, 0, 1000, 0, 10, 0, costUpgradeF, costUpgradeJ, 0, 0, 0, 1, 0, 0, 0);
}

struct UpgradeCase {
    int level;
    int add;
    int effect;
};

TEST(QuestPricesTest, UpgradePriceIsTheClosedFormLoweredByTheEffect)
{
    const ZU_DB::QuestParam prm = Row(60, 7, 1); // 7000 a step unit
    for (const UpgradeCase c : {UpgradeCase{0, 1, 0}, {4, 3, 0}, {4, 3, 30}, {99, 100, 0}, {1234, 10000, 12},
                                {0, 10000, 250}}) {
        // Sum of level + 1 up to level + add. The largest case, 10000 levels from 1234, gives
        // 12,340,000 + 50,005,000 = 62,345,000 units, which still fits the int used below.
        const double units = static_cast<double>(c.add) * c.level + c.add * (c.add + 1.0) / 2.0;
        ZUDouble expected(7, 1);
        expected.Multiple(ZUDouble(static_cast<int>(units)));
        expected.DecreaseEffect(c.effect);
        EXPECT_DOUBLE_EQ(QuestPrices::UpgradeCost(prm, c.level, c.add, c.effect).GetDouble(), expected.GetDouble())
            << "level " << c.level << " add " << c.add << " effect " << c.effect;
    }
    // From level 4, three levels: 7000 x (5 + 6 + 7).
    EXPECT_DOUBLE_EQ(QuestPrices::UpgradeCost(prm, 4, 3, 0).GetDouble(), 7000.0 * 18);
}

TEST(QuestPricesTest, UpgradePriceIsNeverBelowOneGold)
{
    // Zero levels, a negative count and a free table row would give a price of zero or less, and
    // each is raised to 1.
    EXPECT_DOUBLE_EQ(QuestPrices::UpgradeCost(Row(60, 5), 3, 0, 0).GetDouble(), 1.0);
    EXPECT_DOUBLE_EQ(QuestPrices::UpgradeCost(Row(60, 5), 3, -4, 0).GetDouble(), 1.0);
    EXPECT_DOUBLE_EQ(QuestPrices::UpgradeCost(Row(60, 0), 3, 2, 0).GetDouble(), 1.0);
    // 1 x 1 lowered by a large effect is 0.1 gold, which would show as "0".
    EXPECT_DOUBLE_EQ(QuestPrices::UpgradeCost(Row(60, 1), 0, 1, 900).GetDouble(), 1.0);
}

TEST(QuestPricesTest, OpeningPriceIsNeverBelowOneGold)
{
    // 1000 lowered by 99,999,901 points would be 0 gold.
    EXPECT_DOUBLE_EQ(QuestPrices::OpenCost(Row(60, 1), 99999901).GetDouble(), 1.0);
    EXPECT_DOUBLE_EQ(QuestPrices::OpenCost(Row(60, 1), 200000000).GetDouble(), 1.0);
    // An effect of e divides the price by 1 + e / 100, so 9900 turns 1000 into 1000 / 100 = 10.
    EXPECT_DOUBLE_EQ(QuestPrices::OpenCost(Row(60, 1), 9900).GetDouble(), 10.0);
}

TEST(QuestPricesTest, CycleTimeFollowsTheEffectAndNeverReachesZero)
{
    EXPECT_EQ(QuestPrices::CycleTime(Row(60, 1), 0), 60);
    // 60 x floor(10^6 / 1500) / 1000 = 60 x 666 / 1000.
    EXPECT_EQ(QuestPrices::CycleTime(Row(60, 1), 50), 39);
    // Half of 1 s is cut to 0 in whole numbers and then raised to 1, as is a table time of 0.
    EXPECT_EQ(QuestPrices::CycleTime(Row(1, 1), 100), 1);
    EXPECT_EQ(QuestPrices::CycleTime(Row(0, 1), 0), 1);
}

TEST(QuestPricesTest, RewardRaisesBaseAndLevelPartsByTheGoldEffect)
{
    const ZU_DB::QuestParam prm = Row(60, 1);
    EXPECT_DOUBLE_EQ(QuestPrices::Reward(prm, 0, 0).GetDouble(), 100.0);
    EXPECT_DOUBLE_EQ(QuestPrices::Reward(prm, 3, 0).GetDouble(), 130.0);
    // The effect applies to the whole sum: (100 + 3 x 10) x 1.5 = 195.
    EXPECT_DOUBLE_EQ(QuestPrices::Reward(prm, 3, 50).GetDouble(), 195.0);
    EXPECT_DOUBLE_EQ(QuestPrices::OpenCost(prm, 0).GetDouble(), 1000.0);
    EXPECT_DOUBLE_EQ(QuestPrices::OpenCost(prm, 100).GetDouble(), 500.0);
}

class GoldPerSecondTest : public QuestFixture {};

TEST_F(GoldPerSecondTest, NoOpenQuestGivesTen)
{
    InitNew();
    EXPECT_DOUBLE_EQ(quests().GetLastRewardsPer1Sec().GetDouble(), 10.0);
}

TEST_F(GoldPerSecondTest, OnlyQuestsBeforeTheFirstClosedOneCount)
{
    InitNew();
    OpenQuests({1, 3});
    EXPECT_DOUBLE_EQ(quests().GetLastRewardsPer1Sec().GetDouble(), 10.0) << "quest 0 is closed";
    OpenQuests({0});
    // Quest 1: 3000 a cycle of 3 s -> 3000 x 333333 / 10^6.
    EXPECT_DOUBLE_EQ(quests().GetLastRewardsPer1Sec().GetDouble(), 3000.0 * 333333 / 1e6);
}

TEST_F(GoldPerSecondTest, ACycleAboveAMillionSecondsGivesTheRewardOverAMillion)
{
    InitNew();
    OpenQuests({0, 1, 2, 3});
    // Quest 3 pays 7,000,000 per 2,000,000 s. The whole-number factor 10^6 / time would be 0 here,
    // so a factor of 1 stands in and the result is 7.
    EXPECT_DOUBLE_EQ(quests().GetLastRewardsPer1Sec().GetDouble(), 7e6 / 1e6);
}

TEST_F(GoldPerSecondTest, PricesAndRewardsReadTheRelicEffectsEveryTime)
{
    InitNew();
    OpenQuests({0});
    const double before = quests().GetLastRewardsPer1Sec().GetDouble();
    // The effects are changed with no frame or notice before the next read, so a value kept from
    // an earlier call would fail here. An effect of 100 doubles the reward, and halves the opening
    // price of 200 and the cycle of 60 s.
    relics().questGoldIncrease = 100;
    EXPECT_DOUBLE_EQ(quests().GetLastRewardsPer1Sec().GetDouble(), 2 * before);
    relics().questOpenDecrease = 100;
    EXPECT_DOUBLE_EQ(quests().GetCurrOpenCost(Prm(1)).GetDouble(), 100.0);
    relics().questTimeDecrease = 100;
    EXPECT_EQ(quests().GetCurrTimeQuest(Prm(0)), 30);
}

} // namespace
} // namespace quest_test
