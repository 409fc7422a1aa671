/*
 * Runs a cooldown table frame by frame on a simulated engine and checks which events it raises, in
 * what order, and what its time queries return in between. The fixture wires the three events into
 * one text log, so a test starts cooldowns, advances the app and compares the log. An optional
 * callback runs inside an event, which lets tests change the table while it is still working
 * through a frame. Time moves through the app alone, so results don't depend on the speed of the
 * machine.
 */
#include "state/ZUDegreeController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Objects.h"
#include "engine/Time.h"

namespace {

// The magic cooldown table on its own object; events logged as "S1", "R1", "C1".
class DegreeControllerTest : public ::testing::Test {
protected:
    DegreeControllerTest()
    {
        auto& object = engine::create_object("Magic");
        table = &object.add_component<ZUDegreeController>();
        table->OnStartedUpgrade().add([this](int32_t id) { Record("S", id); });
        table->OnRefreshedUpgrade().add([this](int32_t id) { Record("R", id); });
        table->OnCompletedUpgrade().add([this](int32_t id) { Record("C", id); });
        table->Init(false, 0.0);
    }

    // Logs before calling onEvent, so a callback that uses Count already sees the event it is
    // handling; the restart test relies on this order.
    void Record(const char* kind, int32_t id)
    {
        log.push_back(kind + std::to_string(id));
        if (onEvent)
            onEvent(kind, id);
    }
    size_t Count(const std::string& entry) const { return static_cast<size_t>(std::count(log.begin(), log.end(), entry)); }
    void Frame() { app.step(1.0 / 60.0); }
    void SetScale(float scale)
    {
        engine::set_time_scale(scale);
        Frame(); // a new scale applies from the next frame on
    }

    // Declared first, so the engine exists before the constructor body creates objects and is torn
    // down after the other members.
    engine::App app;
    ZUDegreeController* table = nullptr;
    std::vector<std::string> log;
    std::function<void(const char*, int32_t)> onEvent;
};

TEST_F(DegreeControllerTest, CooldownRefreshesEveryFrameAndCompletesInTheFrameItRunsOut) {
    table->StartUpgradeWithDuration(2, 0.1);
    EXPECT_EQ(log, std::vector<std::string>{"S2"});
    EXPECT_TRUE(table->IsUpgrading(2));
    // 6 frames of 1/60 reach 0.1 (within float steps): 5 refreshes, then the
    // completion in the sixth or seventh frame.
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(Count("R2"), 5u);
    EXPECT_NEAR(table->GetRemainTime(2), 0.1 - 5.0 / 60.0, 1e-6);
    // The percentage is the share still left, not the share done: 5 frames use 0.0833 of 0.1 s,
    // and 0.0167 / 0.1 is 1/6.
    EXPECT_NEAR(table->GetPercentTime(2), 1.0f / 6.0f, 1e-4);
    Frame();
    Frame();
    EXPECT_EQ(Count("C2"), 1u);
    EXPECT_EQ(log.back(), "C2");
    EXPECT_FALSE(table->IsExist(2));
    EXPECT_DOUBLE_EQ(table->GetRemainTime(2), 0.0);
    EXPECT_FLOAT_EQ(table->GetPercentTime(2), 0.0f);
}

TEST_F(DegreeControllerTest, ZeroCooldownCompletesNextFrameWithoutRefresh) {
    table->StartUpgradeWithDuration(0, 0.0);
    // The cooldown counts as ended at once, but its completion event waits for the next frame.
    // With a duration of 0 the percentage reads 0 instead of dividing by zero.
    EXPECT_TRUE(table->IsEndedUpgrade(0));
    EXPECT_FLOAT_EQ(table->GetPercentTime(0), 0.0f);
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"S0", "C0"}));
}

TEST_F(DegreeControllerTest, StartingARunningIdChangesNothing) {
    table->StartUpgradeWithDuration(1, 10.0);
    table->StartUpgradeWithDuration(1, 1.0);
    EXPECT_EQ(log, std::vector<std::string>{"S1"});
    // Exact comparison works because no frame has run; the ignored second call leaves 10.0, not
    // 1.0.
    EXPECT_DOUBLE_EQ(table->GetRemainTime(1), 10.0);
}

TEST_F(DegreeControllerTest, TimeScaleAndAbsoluteTime) {
    struct Case {
        float scale;
        bool absolute;
        double cooldown;
        double realSeconds; // until it completes; 0 = never
    };
    const Case cases[] = {
        {5.0f, false, 90.0, 18.0}, // speed buff shortens cooldowns
        {5.0f, true, 90.0, 90.0},
        {2.0f, false, 10.0, 5.0},
        {1.0f, false, 10.0, 10.0},
        {0.0f, true, 3.0, 3.0}, // runs while the game clock is stopped
        {0.0f, false, 3.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " absolute " << c.absolute);
        auto& t = engine::create_object("Cooldowns").add_component<ZUDegreeController>();
        t.Init(c.absolute, 0.3);
        int completions = 0;
        t.OnCompletedUpgrade().add([&](int32_t) { ++completions; });
        // The scale is set before the start, so the whole cooldown runs at one speed: at scale 5,
        // 90 s takes 90 / 5 = 18 real seconds, or the full 90 when absolute.
        SetScale(c.scale);
        t.StartUpgradeWithDuration(5, c.cooldown);
        // Checks a window of 0.1 s on both sides of the expected moment: for 18 s, nothing by 17.9
        // and one completion by 18.1. The case that never ends is watched for 20.1 s instead.
        const double limit = c.realSeconds > 0 ? c.realSeconds : 20.0;
        app.advance(limit - 0.1, 60);
        EXPECT_EQ(completions, 0);
        app.advance(0.2, 60);
        EXPECT_EQ(completions, c.realSeconds > 0 ? 1 : 0);
        // The handler refers to this round's local counter, so its table is given up before the
        // counter goes out of scope.
        engine::destroy(&t.game_object());
    }
}

TEST_F(DegreeControllerTest, PausedCooldownStillRunsOut) {
    table->StartUpgradeWithDuration(3, 1.0);
    app.advance(0.5, 60);
    // Pausing changes what IsUpgrading reports but doesn't stop the time: 0.5 s, one frame and
    // 0.55 s add up to about 1.07 s, past the 1.0 s cooldown.
    table->PauseUpgrade(3);
    EXPECT_FALSE(table->IsUpgrading(3));
    EXPECT_TRUE(table->IsExist(3));
    const double half = table->GetRemainTime(3);
    Frame();
    EXPECT_LT(table->GetRemainTime(3), half);
    app.advance(0.55, 60);
    EXPECT_EQ(Count("C3"), 1u);
    table->ResumeUpgrade(3); // gone: nothing
    EXPECT_FALSE(table->IsExist(3));
}

TEST_F(DegreeControllerTest, ExtendingChangesRemainAndDuration) {
    table->StartUpgradeWithDuration(4, 60.0);
    app.advance(55.0, 60);
    ASSERT_NEAR(table->GetRemainTime(4), 5.0, 1e-3);
    // Extending adds to both the remaining time and the duration: 5 + 10 = 15 left of 60 + 10 =
    // 70. A negative amount shortens, so -14.9 leaves about 0.1 s, which the next 0.2 s uses up.
    table->ExpendUpgradeWithDuration(4, 10.0);
    EXPECT_NEAR(table->GetRemainTime(4), 15.0, 1e-3);
    EXPECT_NEAR(table->GetPercentTime(4), 15.0 / 70.0, 1e-4);
    table->ExpendUpgradeWithDuration(4, -14.9);
    app.advance(0.2, 60);
    EXPECT_EQ(Count("C4"), 1u);
    table->ExpendUpgradeWithDuration(4, 10.0); // unknown: nothing
    EXPECT_FALSE(table->IsExist(4));
}

TEST_F(DegreeControllerTest, CompletionHandlerRestartsTheSameId) {
    onEvent = [&](const char* kind, int32_t id) {
        // The count includes the completion being handled, so the first two restart the id and the
        // third doesn't. The entry is gone before its event is raised, otherwise the restart would
        // be ignored as a running id.
        if (kind[0] == 'C' && Count("C" + std::to_string(id)) < 3) {
            EXPECT_FALSE(table->IsExist(id));
            table->StartUpgradeWithDuration(id, 0.5);
        }
    };
    table->StartUpgradeWithDuration(7, 0.5);
    app.advance(1.6, 60);
    EXPECT_EQ(Count("C7"), 3u);
    EXPECT_EQ(Count("S7"), 3u);
    EXPECT_FALSE(table->IsExist(7));
}

TEST_F(DegreeControllerTest, HandlersMayChangeTheTableDuringAFrame) {
    struct Case {
        const char* name;
        // 1, 2 and 3 end in the same frame; 4 keeps running.
        std::function<void(ZUDegreeController&, const char*, int32_t)> react;
        std::vector<std::string> completions;
    };
    // The last case expects no completions although 1 to 3 have run out: the refresh comes before
    // any completion, so clearing the table at that point drops them too.
    const Case cases[] = {
        {"completion clears a queued one",
         [](ZUDegreeController& t, const char* k, int32_t id) { if (k[0] == 'C' && id == 1) t.ForceClear(3); },
         {"C1", "C2"}},
        {"completion re-times a queued one",
         [](ZUDegreeController& t, const char* k, int32_t id) {
             if (k[0] == 'C' && id == 1) { t.ForceClear(3); t.StartUpgradeWithDuration(3, 100.0); }
         },
         {"C1", "C2"}},
        {"completion clears everything",
         [](ZUDegreeController& t, const char* k, int32_t id) { if (k[0] == 'C' && id == 1) t.ForceClearAll(); },
         {"C1"}},
        {"completion force-completes queued and running ones",
         [](ZUDegreeController& t, const char* k, int32_t id) {
             if (k[0] == 'C' && id == 2) { t.ForceComplete(3); t.ForceComplete(4); }
         },
         {"C1", "C2", "C3", "C4"}},
        {"refresh clears everything mid-walk",
         [](ZUDegreeController& t, const char* k, int32_t) { if (k[0] == 'R') t.ForceClearAll(); },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier rounds can leave ids running, such as 3 or 4 with nearly 100 s left, and
        // starting a running id is ignored, so the table is emptied first.
        table->ForceClearAll();
        onEvent = nullptr;
        // 0.01 s is shorter than a frame of 1/60 s, so all three run out in the first frame.
        for (int32_t id = 1; id <= 3; ++id)
            table->StartUpgradeWithDuration(id, 0.01);
        table->StartUpgradeWithDuration(4, 100.0);
        log.clear();
        onEvent = [&](const char* k, int32_t id) { c.react(*table, k, id); };
        Frame();
        onEvent = nullptr;
        // With the callback detached, another 0.5 s shows that nothing cleared or already
        // completed is reported late.
        app.advance(0.5, 60);
        std::vector<std::string> completions;
        for (const auto& e : log)
            if (e[0] == 'C')
                completions.push_back(e);
        EXPECT_EQ(completions, c.completions);
    }
}

TEST_F(DegreeControllerTest, ClearedCooldownNeverCompletesAndUninitedTableIsIdle) {
    table->StartUpgradeWithDuration(8, 0.2);
    table->ForceClear(8);
    app.advance(1.0, 60);
    EXPECT_EQ(Count("C8"), 0u);

    auto& idle = engine::create_object("Idle").add_component<ZUDegreeController>();
    int events = 0;
    idle.OnCompletedUpgrade().add([&](int32_t) { ++events; });
    idle.OnRefreshedUpgrade().add([&](int32_t) { ++events; });
    idle.StartUpgradeWithDuration(1, 0.1);
    app.advance(1.0, 60);
    EXPECT_EQ(events, 0);
}

} // namespace
