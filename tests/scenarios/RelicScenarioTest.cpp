// Relics in a running battle: the same seeded stage battle, the same deck,
// lost on bare statistics and won with an attack relic worn; and the deck's
// level-up price lowered by a worn discount relic.
#include <gtest/gtest.h>

#include "battle/ZUGameController.h"
#include "battle/debug/HeadlessBattle.h"
#include "collection/ZUDeckController.h"
#include "collection/ZURelicController.h"
#include "data/ZUDataManager.h"
#include "engine/Objects.h"
#include "state/ZULocalUser.h"

namespace scenarios {
namespace {

// Rows of the built data: an attack relic for the sword slot and a minion
// level-up discount for the boots slot.
constexpr int EPIC_SWORD = 50;
constexpr int MYTHIC_BOOTS = 65;
constexpr int STAGE = 10;
constexpr uint64_t SEED = 11;

HeadlessBattle::Options StageOptions(std::vector<HeadlessBattle::WornRelic> relics)
{
    HeadlessBattle::Options options;
    options.contentDir = ZU_TEST_CONTENT_DIR;
    options.seed = SEED;
    options.stage = STAGE;
    options.relics = std::move(relics);
    return options;
}

TEST(RelicScenario, AnAttackRelicWinsTheStageTheBareDeckLoses)
{
    HeadlessBattle::Result bare;
    {
        HeadlessBattle battle(StageOptions({}));
        bare = battle.Play(300.0, false);
    }
    HeadlessBattle::Result armed;
    int atk = 0;
    {
        HeadlessBattle battle(StageOptions({{EPIC_SWORD, 20}}));
        auto* relics = engine::find_first<ZURelicController>();
        ASSERT_NE(relics, nullptr);
        atk = relics->GetEffectAtk(Defs::SPECIES::HUMAN, false);
        armed = battle.Play(300.0, false);
    }
    EXPECT_EQ(atk, 22 + 4 * 20);
    ASSERT_TRUE(bare.decided);
    ASSERT_TRUE(armed.decided);
    EXPECT_EQ(bare.stage, STAGE);
    EXPECT_FALSE(bare.won) << "the deck alone should lose stage " << STAGE;
    EXPECT_TRUE(armed.won) << "the attack relic should win stage " << STAGE;
}

TEST(RelicScenario, AWornDiscountRelicLowersTheMinionLevelUpPrice)
{
    ZUDouble bare;
    ZUDouble discounted;
    int discount = 0;
    {
        HeadlessBattle battle(StageOptions({}));
        bare = engine::find_first<ZUDeckController>()->GetCostLevupMinion(2, 10, 5);
    }
    {
        HeadlessBattle battle(StageOptions({{MYTHIC_BOOTS, 10}}));
        auto* relics = engine::find_first<ZURelicController>();
        discount = relics->GetMinionUpgradeDecreaseEffect();
        discounted = engine::find_first<ZUDeckController>()->GetCostLevupMinion(2, 10, 5);
        // Taken off, the price is the bare one again.
        ZUDouble again;
        ZULocalUser::Instance().AssignSubToken(SUB_TOKEN::INVEN_RELIC, 1);
        ASSERT_TRUE(relics->MoveRelicToInven(Defs::Index(Defs::GEAR_INDEX::BOOTS)));
        again = engine::find_first<ZUDeckController>()->GetCostLevupMinion(2, 10, 5);
        EXPECT_DOUBLE_EQ(again.GetDouble(), bare.GetDouble());
    }
    ASSERT_EQ(discount, 15 + 2 * 10);
    ZUDouble expected = bare;
    expected.DecreaseEffect(discount);
    EXPECT_DOUBLE_EQ(discounted.GetDouble(), expected.GetDouble());
    EXPECT_LT(discounted.GetDouble(), bare.GetDouble());
}

} // namespace
} // namespace scenarios
