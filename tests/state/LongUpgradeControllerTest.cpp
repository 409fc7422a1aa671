/*
 * Checks a timer table keyed by 64-bit ids: ids stay distinct over their full width, running
 * timers ignore a second start except for its auto-restart flag, and nothing is reported before
 * Init. The fixture collects started and completed ids in order while the tests advance the
 * simulated app.
 */
#include "state/ZULongUpgradeController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/App.h"
#include "engine/Objects.h"

namespace {

class LongUpgradeControllerTest : public ::testing::Test {
protected:
    LongUpgradeControllerTest()
    {
        table = &engine::create_object("LongTimers").add_component<ZULongUpgradeController>();
        table->OnStartedUpgrade().add([this](int64_t id) { started.push_back(id); });
        table->OnCompletedUpgrade().add([this](int64_t id) { completed.push_back(id); });
    }
    void Run(double seconds) { app.advance(seconds, 60); }

    engine::App app;
    ZULongUpgradeController* table = nullptr;
    std::vector<int64_t> started;
    std::vector<int64_t> completed;
};

TEST_F(LongUpgradeControllerTest, IdsDifferingOnlyInTheUpperHalfAreSeparate) {
    table->Init(0.3f);
    const int64_t low = 5;
    // All three ids have 5 in their lower 32 bits, so a table that cut them to 32 bits would treat
    // them as one.
    const int64_t high = (int64_t{1} << 32) | 5;
    const int64_t negative = -(int64_t{1} << 40) + 5;
    table->StartUpgradeWithRemainTime(low, 1.0, false);
    table->StartUpgradeWithRemainTime(high, 3.0, false);
    table->StartUpgradeWithRemainTime(negative, 100.0, false);
    EXPECT_EQ(started, (std::vector<int64_t>{low, high, negative}));

    Run(1.4);
    EXPECT_EQ(completed, std::vector<int64_t>{low});
    EXPECT_FALSE(table->IsExist(low));
    EXPECT_TRUE(table->IsUpgrading(high));
    // 3.0 - 1.4 leaves 1.6 s; the wide tolerance also admits a value that lags somewhat behind the
    // clock.
    EXPECT_NEAR(table->GetRemainTime(high), 1.8, 0.35);

    table->ForceClear(negative);
    EXPECT_TRUE(table->IsExist(high));
    Run(2.0);
    EXPECT_EQ(completed, (std::vector<int64_t>{low, high}));
}

TEST_F(LongUpgradeControllerTest, SharesTheWallClockRules) {
    table->Init(0.1f);
    const int64_t id = int64_t{7} << 50;
    table->StartUpgradeWithRemainTime(id, 0.5, false);
    table->StartUpgradeWithRemainTime(id, 9.0, true); // running: only turns auto-restart on
    EXPECT_EQ(started.size(), 1u);
    Run(0.7);
    ASSERT_EQ(completed, std::vector<int64_t>{id});
    EXPECT_TRUE(table->IsUpgrading(id));
    // The restart uses the original 0.5 s, not the 9.0 of the second call.
    EXPECT_NEAR(table->GetRemainTime(id), 0.5, 0.25);
    table->ForceComplete(id);
    EXPECT_EQ(completed.size(), 2u);
    table->ForceClearAll();
    EXPECT_FALSE(table->IsExist(id));
}

TEST_F(LongUpgradeControllerTest, NoEventsWithoutInit) {
    int64_t refreshed = 0;
    table->OnRefreshedUpgrade().add([&](int64_t) { ++refreshed; });
    // Even a timer with no time left stays silent until Init has been called.
    table->StartUpgradeWithRemainTime(1, 0.0, false);
    table->StartUpgradeWithRemainTime(2, 0.5, false);
    Run(2.0);
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(refreshed, 0);
}

} // namespace
