// A stage-30 battle with a fixed seed and frame time gives one event log,
// in every build. The hash below is that log's: a change in how a battle
// plays must update it knowingly (zubattlerun --stage 30 --battles 1
// --seed 30 --deck-level 40 prints it). A long run of battles, won and lost,
// through a boss stage, pins the whole battle the same way; both hold also
// when the game is built for a CPU with fused multiply-add (the CTest case
// BattleDeterminism.SameHashesWhenBuiltWithFusedMultiplyAdd).
#include <gtest/gtest.h>

#include <string>

#include "battle/ZUGameController.h"
#include "battle/debug/HeadlessBattle.h"

namespace battle_test {
namespace {

constexpr uint64_t STAGE_30_LOG_HASH = 0xcb28b3fc78f9c5b8ULL;
// The long run: two stretches of battles, as zubattlerun prints them with
// --stage S --battles N --seed 48 --deck-level L: from stage 48 at level 90
// (eleven won, one lost, the boss of stage 50), then from stage 199 at level
// 260 (the boss of stage 200 and its tower). Their hashes are folded into one.
struct Stretch {
    int stage;
    int battles;
    int level;
};
constexpr Stretch LONG_RUN[] = {{48, 12, 90}, {199, 3, 260}};
constexpr uint64_t LONG_RUN_SEED = 48;
constexpr uint64_t LONG_RUN_HASH = 0xa6b8ce511c953af1ULL;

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

#if defined(ZU_EXPECT_FMA)
// The second build of these tests is meant for fused multiply-add.
TEST(BattleDeterminism, ThisBuildTargetsFusedMultiplyAdd)
{
#if !defined(__FMA__) && !defined(__ARM_FEATURE_FMA)
    FAIL() << "built without fused multiply-add: the comparison would prove nothing";
#endif
}
#endif

// Battle after battle as the game moves on (a win goes up a stage, a loss
// down), each log's hash folded into one.
TEST(BattleDeterminism, ALongRunOfBattlesGivesItsKnownHash)
{
    uint64_t folded = 14695981039346656037ULL;
    int won = 0, lost = 0;
    size_t heals = 0, records = 0, towers = 0;
    bool boss = false;
    std::string lines;
    for (const Stretch& stretch : LONG_RUN) {
        HeadlessBattle::Options options;
        options.contentDir = ZU_TEST_CONTENT_DIR;
        options.seed = LONG_RUN_SEED;
        options.stage = stretch.stage;
        options.deckLevel = stretch.level;
        HeadlessBattle battle(options);
        for (int b = 0; b < stretch.battles; ++b) {
            const HeadlessBattle::Result r = battle.Play(600.0);
            ASSERT_TRUE(r.decided) << "battle " << b + 1 << " at stage " << r.stage;
            (r.won ? won : lost) += 1;
            boss = boss || r.stage % 50 == 0;
            heals += r.heals;
            towers += r.towers;
            records += r.records;
            for (int i = 0; i < 8; ++i) {
                folded ^= (r.hash >> (8 * i)) & 0xffu;
                folded *= 1099511628211ULL;
            }
            lines += "stage " + std::to_string(r.stage) + (r.won ? " won " : " lost ") + std::to_string(r.records) +
                     " records, " + std::to_string(r.towers) + " towers, " + std::to_string(r.heals) + " heals\n";
        }
    }
    EXPECT_GT(won, 0) << lines;
    EXPECT_GT(lost, 0) << lines;
    EXPECT_TRUE(boss) << "a boss stage is part of the run\n" << lines;
    EXPECT_GT(heals, 0u) << "healing skills are part of the run\n" << lines;
    EXPECT_GT(towers, 0u) << "enemy towers are part of the run\n" << lines;
    EXPECT_GT(records, 2000u) << lines;
    EXPECT_EQ(folded, LONG_RUN_HASH) << std::hex << "folded hash 0x" << folded << "\n" << lines;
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
