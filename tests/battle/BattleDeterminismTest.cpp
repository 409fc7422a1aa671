// A stage-30 battle with a fixed seed and frame time gives one event log,
// in every build. The hash below is that log's: a change in how a battle
// plays must update it knowingly (zubattlerun --stage 30 --battles 1
// --seed 30 --deck-level 40 prints it).
#include <gtest/gtest.h>

#include "battle/ZUGameController.h"
#include "battle/debug/HeadlessBattle.h"

namespace battle_test {
namespace {

constexpr uint64_t STAGE_30_LOG_HASH = 0x239ef3df77d44b86ULL;

HeadlessBattle::Result PlayStage30(uint64_t seed)
{
    HeadlessBattle::Options options;
    options.contentDir = ZU_TEST_CONTENT_DIR;
    options.seed = seed;
    options.stage = 30;
    options.deckLevel = 40;
    HeadlessBattle battle(options);
    return battle.Play(300.0);
}

TEST(BattleDeterminism, AStage30BattleGivesItsKnownLog)
{
    const HeadlessBattle::Result r = PlayStage30(30);
    ASSERT_TRUE(r.decided);
    EXPECT_EQ(r.stage, 30);
    EXPECT_GT(r.records, 50u) << "a real fight, not an empty field";
    EXPECT_EQ(r.hash, STAGE_30_LOG_HASH) << std::hex << "log hash 0x" << r.hash;
}

TEST(BattleDeterminism, TheLogFollowsTheSeed)
{
    const HeadlessBattle::Result a = PlayStage30(31);
    const HeadlessBattle::Result b = PlayStage30(31);
    EXPECT_EQ(a.hash, b.hash);
    EXPECT_EQ(a.records, b.records);
    EXPECT_NE(a.hash, STAGE_30_LOG_HASH) << "another seed plays another battle";
}

} // namespace
} // namespace battle_test
