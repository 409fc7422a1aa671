/*
 * Drives ZUUpgradeController, a table of countdowns keyed by an integer id, through simulated
 * frames and checks which events it raises, when and in what order. Two clocks are in play: scaled
 * game time decides how often the table polls, while UTC seconds decide when a countdown ends, so
 * an end is noticed only at the first poll after it. Tests start countdowns, step frames and read
 * the shared log, and some act on the table from inside an event through onEvent. Init has to come
 * before the countdowns, because it empties the table and nothing is polled until it has run.
 */
#include "state/ZUUpgradeController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Clock.h"
#include "engine/Objects.h"
#include "engine/Time.h"
#include "state/ZULocalUser.h"

namespace {

constexpr double START_UTC = 1700000000.0;

// One table on its own object, with every event written to a log as
// "S1", "R1", "C1" (started, refreshed, completed, id).
class UpgradeControllerTest : public ::testing::Test {
protected:
    // The handlers are added before Init, which keeps them: the log fills in later tests without
    // anyone subscribing again.
    UpgradeControllerTest() : app(Config())
    {
        auto& object = engine::create_object("Quests");
        table = &object.add_component<ZUUpgradeController>();
        table->OnStartedUpgrade().add([this](int32_t id) { Record("S", id); });
        table->OnRefreshedUpgrade().add([this](int32_t id) { Record("R", id); });
        table->OnCompletedUpgrade().add([this](int32_t id) { Record("C", id); });
        table->Init(0.1f);
    }

    // Static because it is called to build app in the initializer list, while the other members do
    // not exist yet.
    static engine::AppConfig Config()
    {
        engine::AppConfig config;
        config.start_utc = START_UTC;
        return config;
    }

    void Record(const char* kind, int32_t id)
    {
        // The entry is written before onEvent runs, so events raised by the reaction land behind
        // the one that caused them, as in "C9" followed by "S9".
        log.push_back(kind + std::to_string(id));
        if (onEvent)
            onEvent(kind, id);
    }
    // Matches the table's default clock only while ZULocalUser's UTC difference is 0, since the
    // table subtracts that difference.
    double Now() const { return engine::clock().steady_utc_now(); }
    // Frames of 1/60 s until `seconds` of unscaled time have passed.
    void Run(double seconds) { app.advance(seconds, 60); }
    // Long enough for at least one poll at any time scale >= 1.
    void Poll() { Run(0.12); }
    size_t Count(const std::string& entry) const { return static_cast<size_t>(std::count(log.begin(), log.end(), entry)); }

    engine::App app;
    ZUUpgradeController* table = nullptr;
    std::vector<std::string> log;
    // Runs inside the table's event, so it can change the table in the middle of a poll. Tests
    // capture their locals by reference here, so no event may fire after the test body has ended.
    std::function<void(const char*, int32_t)> onEvent;
};

TEST_F(UpgradeControllerTest, CountdownRefreshesAtEachPollThenCompletesAndLeaves) {
    // The clock moves only when frames are stepped, so an end computed here equals the one the
    // table computes on the next line.
    const double end = Now() + 1.0;
    table->StartUpgradeWithRemainTime(7, 1.0, false);
    EXPECT_EQ(log, std::vector<std::string>{"S7"});
    EXPECT_TRUE(table->IsUpgrading(7));
    EXPECT_DOUBLE_EQ(table->GetEndTime(7), end);
    EXPECT_FLOAT_EQ(table->GetPercentTime(7), 1.0f);

    // Polled every 0.1 s (6 or 7 frames); between polls the stored remaining
    // time does not move.
    double stored = table->GetRemainTime(7);
    int framesBetweenPolls = 0;
    // 30 frames are 0.5 s. A poll every 6 frames gives 5 polls and one every 7 gives 4, which
    // leaves at least 25 frames without a poll.
    for (int frame = 0; frame < 30; ++frame) {
        const size_t before = Count("R7");
        app.step(1.0 / 60.0);
        if (Count("R7") == before) {
            EXPECT_DOUBLE_EQ(table->GetRemainTime(7), stored);
            ++framesBetweenPolls;
        } else {
            EXPECT_LT(table->GetRemainTime(7), stored);
            // Doubles near 1.7e9 lie about 2.4e-7 apart, so a tolerance of 1e-9 in effect asks for
            // the very clock reading the poll used.
            EXPECT_NEAR(table->GetRemainTime(7), end - Now(), 1e-9);
            stored = table->GetRemainTime(7);
        }
    }
    EXPECT_GE(Count("R7"), 4u);
    EXPECT_LE(Count("R7"), 5u);
    EXPECT_GE(framesBetweenPolls, 20);
    // The duration is 1 s, so the fraction left and the seconds left are the same number.
    EXPECT_NEAR(table->GetPercentTime(7), table->GetRemainTime(7), 1e-6);

    // That makes 1.2 s in total: the end at 1.0 s plus a poll gap of at most 7 frames, or 0.117 s.
    Run(0.7);
    EXPECT_EQ(Count("C7"), 1u);
    EXPECT_EQ(log.back(), "C7");
    EXPECT_FALSE(table->IsExist(7));
    // An id that is gone reads as 0 s left and an end time of now, not as an error.
    EXPECT_DOUBLE_EQ(table->GetRemainTime(7), 0.0);
    EXPECT_DOUBLE_EQ(table->GetEndTime(7), Now());

    Run(1.0);
    EXPECT_EQ(Count("C7"), 1u);
}

// A poll tests for the end before it refreshes, so a countdown already over gives "S" and "C" with
// no "R" between them.
TEST_F(UpgradeControllerTest, CountdownsEndingNowCompleteAtNextPollWithoutRefresh) {
    struct Case {
        const char* name;
        std::function<void(ZUUpgradeController&, int32_t)> start;
    };
    const Case cases[] = {
        {"remain 0", [](ZUUpgradeController& t, int32_t id) { t.StartUpgradeWithRemainTime(id, 0.0, false); }},
        {"remain negative", [](ZUUpgradeController& t, int32_t id) { t.StartUpgradeWithRemainTime(id, -30.0, false); }},
        {"end in the past", [](ZUUpgradeController& t, int32_t id) { t.StartUpgrade(id, START_UTC - 500.0, false); }},
    };
    int32_t id = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        c.start(*table, id);
        EXPECT_EQ(log, std::vector<std::string>{"S" + std::to_string(id)});
        // An end that lies in the past is raised to now: even the one 500 s before the start time
        // reads back as the current time.
        EXPECT_DOUBLE_EQ(table->GetEndTime(id), Now());
        // The duration is 0 here, and the fraction has to come out as 0 rather than as the result
        // of dividing by zero.
        EXPECT_FLOAT_EQ(table->GetPercentTime(id), 0.0f);
        EXPECT_TRUE(table->IsEndedUpgrade(id));
        Poll();
        EXPECT_EQ(log, (std::vector<std::string>{"S" + std::to_string(id), "C" + std::to_string(id)}));
        ++id;
    }
}

// Starting an id that is already in the table leaves its end and duration alone and raises no
// second "S". Only the auto-restart flag is taken over.
TEST_F(UpgradeControllerTest, StartingARunningIdChangesNothingButCanTurnOnAutoRestart) {
    const double end = Now() + 10.0;
    table->StartUpgradeWithRemainTime(3, 10.0, false);
    table->StartUpgrade(3, end + 99.0, false);
    EXPECT_DOUBLE_EQ(table->GetEndTime(3), end);
    EXPECT_EQ(Count("S3"), 1u);

    table->StartUpgradeWithRemainTime(3, 50.0, true);
    EXPECT_DOUBLE_EQ(table->GetEndTime(3), end);
    EXPECT_EQ(Count("S3"), 1u);

    // Auto-restart: completes, stays, runs its duration again from now.
    std::vector<double> restartedSpans;
    // With auto-restart the record is re-timed before the event is raised, so the handler already
    // sees the new end. The span is the first duration of 10 s, not the 50 s of the ignored start.
    onEvent = [&](const char* kind, int32_t id) {
        if (kind[0] == 'C') {
            EXPECT_TRUE(table->IsExist(id));
            EXPECT_TRUE(table->IsUpgrading(id));
            restartedSpans.push_back(table->GetEndTime(id) - Now());
        }
    };
    Run(10.2);
    EXPECT_EQ(Count("C3"), 1u);
    ASSERT_EQ(restartedSpans.size(), 1u);
    EXPECT_NEAR(restartedSpans[0], 10.0, 1e-6);
    EXPECT_TRUE(table->IsUpgrading(3));
    // An automatic restart raises "C" but no new "S".
    EXPECT_EQ(Count("S3"), 1u);
    // The first restart comes by 10.12 s, so the second end falls by 20.12 s and its poll by 20.24
    // s, inside the 20.4 s run so far.
    Run(10.2);
    EXPECT_EQ(Count("C3"), 2u);
}

TEST_F(UpgradeControllerTest, ReTimingByClearThenStart) {
    table->StartUpgradeWithRemainTime(4, 100.0, false);
    Run(0.5);
    // The clear is needed because a start on a running id would be ignored and the 100 s end would
    // stay.
    table->ForceClear(4);
    EXPECT_FALSE(table->IsExist(4));
    table->StartUpgradeWithRemainTime(4, 1.0, false);
    EXPECT_EQ(Count("S4"), 2u);
    EXPECT_NEAR(table->GetEndTime(4), Now() + 1.0, 1e-9);
    Run(1.2);
    EXPECT_EQ(Count("C4"), 1u);
    EXPECT_FALSE(table->IsExist(4));
}

TEST_F(UpgradeControllerTest, SetEndTimeForceAndRestartKeepIdWithoutEvents) {
    table->StartUpgradeWithRemainTime(5, 100.0, false);
    log.clear();
    table->SetEndTimeForce(5, Now() + 50.0);
    EXPECT_DOUBLE_EQ(table->GetRemainTime(5), 50.0);
    EXPECT_FLOAT_EQ(table->GetPercentTime(5), 0.5f); // duration stays 100
    Run(2.0);
    // Goes back to the full duration of 100 s, not to the 50 s that SetEndTimeForce left.
    table->RestartUpgrade(5);
    EXPECT_NEAR(table->GetEndTime(5), Now() + 100.0, 1e-9);
    EXPECT_FLOAT_EQ(table->GetPercentTime(5), 1.0f);
    for (const auto& e : log)
        EXPECT_EQ(e[0], 'R');

    // Unknown ids: nothing.
    table->SetEndTimeForce(99, Now());
    table->RestartUpgrade(99);
    table->PauseUpgrade(99);
    table->ResumeUpgrade(99);
    table->ForceClear(99);
    EXPECT_FALSE(table->IsExist(99));
}

// Without auto-restart the id leaves the table before its event is raised, which is what lets the
// handler start it again under the same id.
TEST_F(UpgradeControllerTest, CompletionHandlerRepeatsTheSameId) {
    int cycles = 0;
    onEvent = [&](const char* kind, int32_t id) {
        // The counter moves only on completions. The first two start another cycle and the third
        // does not, giving three "S" and three "C".
        if (kind[0] == 'C' && ++cycles < 3) {
            EXPECT_FALSE(table->IsExist(id));
            table->StartUpgradeWithRemainTime(id, 1.0, false);
        }
    };
    table->StartUpgradeWithRemainTime(9, 1.0, false);
    Run(1.15);
    ASSERT_EQ(Count("C9"), 1u);
    // The next cycle's start came inside the completion pass.
    auto done = std::find(log.begin(), log.end(), "C9");
    ASSERT_NE(done + 1, log.end());
    EXPECT_EQ(*(done + 1), "S9");
    // Each cycle takes at most 1.117 s including the wait for its poll, so three are done by 3.35
    // s of the 3.45 s run.
    Run(2.3);
    EXPECT_EQ(Count("C9"), 3u);
    EXPECT_EQ(Count("S9"), 3u);
    EXPECT_FALSE(table->IsExist(9));
}

// Ended countdowns are collected during the walk and raised after it. Id 2 is started between 1
// and 3, so raising them on the spot would put "C1" ahead of "R2".
TEST_F(UpgradeControllerTest, CompletionsOfOnePollFollowAllItsRefreshes) {
    table->StartUpgradeWithRemainTime(1, 0.5, false);
    table->StartUpgradeWithRemainTime(2, 30.0, false);
    table->StartUpgradeWithRemainTime(3, 0.5, false);
    // Let 1 and 3 end between two polls.
    Run(0.45);
    log.clear();
    Run(0.2);
    // The poll that ends 1 and 3 refreshes 2 first, then completes both.
    auto done = std::find(log.begin(), log.end(), "C1");
    ASSERT_NE(done, log.end());
    ASSERT_NE(done, log.begin());
    EXPECT_EQ(*(done - 1), "R2");
    ASSERT_NE(done + 1, log.end());
    EXPECT_EQ(*(done + 1), "C3");
    EXPECT_EQ(Count("C1") + Count("C3"), 2u);
}

TEST_F(UpgradeControllerTest, CountdownGoesOnWhileTheAppIsClosed) {
    // A quest saved with 1 h to go; the game is away for 2 h.
    table->StartUpgradeWithRemainTime(11, 3600.0, false);
    table->StartUpgradeWithRemainTime(12, 10800.0, false);
    // The end times are absolute UTC, so they can be saved and used again without knowing how long
    // the game was away.
    const double savedEnd11 = table->GetEndTime(11);
    const double savedEnd12 = table->GetEndTime(12);
    app.pause(true);
    // After 7200 s the end of 11 is an hour past, and 12 has 10800 - 7200 = 3600 s left.
    engine::clock().advance(7200.0);
    app.pause(false);
    EXPECT_EQ(Count("C11"), 0u); // nothing happens without frames

    Poll();
    EXPECT_EQ(Count("C11"), 1u);
    EXPECT_TRUE(table->IsUpgrading(12));
    EXPECT_NEAR(table->GetRemainTime(12), 3600.0, 0.2);

    // A fresh table re-created from the saved end times after a restart.
    auto& again = engine::create_object("QuestsAgain").add_component<ZUUpgradeController>();
    again.Init(0.1f);
    again.StartUpgrade(11, savedEnd11, false);
    again.StartUpgrade(12, savedEnd12, false);
    // True straight after the start, before this table has polled.
    EXPECT_TRUE(again.IsEndedUpgrade(11));
    EXPECT_NEAR(again.GetRemainTime(12), 3600.0, 0.2);
}

TEST_F(UpgradeControllerTest, DefaultClockIsTheGameClockWithTheServerOffset) {
    // The difference is shared static state, so it is put back for the tests that follow.
    const int savedDiff = ZULocalUser::GetDiffUTC();
    ZULocalUser::SetDiffUTC(100);
    const double steady = engine::clock().steady_utc_now();
    engine::clock().jump_device_clock(-86400.0); // the player changing the phone's time
    table->StartUpgradeWithRemainTime(1, 60.0, false);
    ZULocalUser::SetDiffUTC(savedDiff);
    // The end is fixed at the start: steady - 100 + 60, or 40 s before steady. Neither the day
    // taken off the device clock nor the restored difference moves it.
    EXPECT_DOUBLE_EQ(table->GetEndTime(1), steady - 100.0 + 60.0);
}

TEST_F(UpgradeControllerTest, TableFollowsAnInjectedClock) {
    double now = 5000.0;
    table->SetClock([&] { return now; });
    table->StartUpgradeWithRemainTime(1, 60.0, false);
    EXPECT_DOUBLE_EQ(table->GetEndTime(1), 5060.0);
    // Frames keep the polls coming, but the injected clock stands at 5000, so the end at 5060 is
    // not reached.
    Run(1.0);
    EXPECT_EQ(Count("C1"), 0u);
    now = 5061.0;
    Poll();
    EXPECT_EQ(Count("C1"), 1u);
}

TEST_F(UpgradeControllerTest, TimeScaleSpeedsPollingButNotCountdowns) {
    struct Case {
        float scale;
        size_t minPolls, maxPolls; // polls in 1 s of real time
    };
    // A frame adds scale/60 s of game time towards the 0.1 s interval: 6 or 7 frames per poll at
    // scale 1, 3 or 4 at scale 2. At scale 5 it takes 2 frames, so about 30 polls. Carrying the
    // surplus over would give 50. At scale 0 the interval never fills.
    const Case cases[] = {{1.0f, 8, 10}, {2.0f, 15, 20}, {5.0f, 29, 31}, {0.0f, 0, 0}};
    int32_t id = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        engine::set_time_scale(c.scale);
        app.step(1.0 / 60.0); // the new scale applies from the next frame
        table->StartUpgradeWithRemainTime(id, 3.0, false);
        log.clear();
        Run(1.0);
        const size_t polls = Count("R" + std::to_string(id));
        EXPECT_GE(polls, c.minPolls);
        EXPECT_LE(polls, c.maxPolls);
        // Whatever the speed, it ends on the wall clock: not before 3 s.
        Run(1.9);
        EXPECT_EQ(Count("C" + std::to_string(id)), 0u);
        // The countdown would end 0.1 s from now, so it is removed before it can complete during
        // the next case.
        table->ForceClear(id);
        ++id;
    }

    // A countdown that ended while the game clock was stopped completes at
    // the first poll once it runs again.
    table->StartUpgradeWithRemainTime(40, 1.0, false);
    Run(2.0);
    EXPECT_EQ(Count("C40"), 0u);
    engine::set_time_scale(1.0f);
    Run(0.2);
    EXPECT_EQ(Count("C40"), 1u);
}

// Pausing stops the events and freezes the reported remaining time, but the end does not move.
// After 40 s the end at 30 s has passed, so the first poll after resuming completes it with no
// refresh.
TEST_F(UpgradeControllerTest, PausedCountdownFreezesThenCompletesAfterResumeWhenItsEndPassed) {
    table->StartUpgradeWithRemainTime(6, 30.0, false);
    table->PauseUpgrade(6);
    EXPECT_FALSE(table->IsUpgrading(6));
    EXPECT_TRUE(table->IsExist(6));
    log.clear();
    Run(40.0);
    EXPECT_TRUE(log.empty());
    EXPECT_DOUBLE_EQ(table->GetRemainTime(6), 30.0);

    table->ResumeUpgrade(6);
    EXPECT_TRUE(table->IsUpgrading(6));
    Poll();
    EXPECT_EQ(log, std::vector<std::string>{"C6"});
}

TEST_F(UpgradeControllerTest, ForceCompleteRaisesCompletionBeforeReturning) {
    table->StartUpgradeWithRemainTime(8, 100.0, false);
    // No frame is stepped before the checks, so the event has to come from inside this call.
    table->ForceComplete(8);
    EXPECT_EQ(log.back(), "C8");
    EXPECT_FALSE(table->IsExist(8));
    table->ForceComplete(8); // unknown now: nothing
    EXPECT_EQ(Count("C8"), 1u);
}

TEST_F(UpgradeControllerTest, HandlersMayChangeTheTableDuringAPollOrCompletionPass) {
    struct Case {
        const char* name;
        // Reacts to the event (kind, id); 1, 2 and 3 end in one poll, 4 runs.
        std::function<void(ZUUpgradeController&, const char*, int32_t)> react;
        std::vector<std::string> completions;
    };
    // Without a reaction the poll would raise R4, then C1, C2 and C3. The cases pin how the queued
    // completions respond: a cleared record loses its completion, and a forced one joins the
    // queue.
    const Case cases[] = {
        {"first completion clears a queued one",
         [](ZUUpgradeController& t, const char* k, int32_t id) { if (k[0] == 'C' && id == 1) t.ForceClear(2); },
         {"C1", "C3"}},
        {"first completion re-times a queued one",
         [](ZUUpgradeController& t, const char* k, int32_t id) {
             // Id 2 exists again when its turn comes, so looking up the id alone would complete
             // the new 100 s countdown by mistake.
             if (k[0] == 'C' && id == 1) { t.ForceClear(2); t.StartUpgradeWithRemainTime(2, 100.0, false); }
         },
         {"C1", "C3"}},
        {"first completion clears everything",
         [](ZUUpgradeController& t, const char* k, int32_t id) { if (k[0] == 'C' && id == 1) t.ForceClearAll(); },
         {"C1"}},
        {"first completion force-completes a queued and a running one",
         [](ZUUpgradeController& t, const char* k, int32_t id) {
             // Forcing 3, already queued, adds no second completion, and 4 goes to the end of the
             // queue. Raising them at once would give C1, C3, C4, C2.
             if (k[0] == 'C' && id == 1) { t.ForceComplete(3); t.ForceComplete(4); }
         },
         {"C1", "C2", "C3", "C4"}},
        {"refresh handler clears everything mid-walk",
         [](ZUUpgradeController& t, const char* k, int32_t) { if (k[0] == 'R') t.ForceClearAll(); },
         {}},
        {"refresh handler force-completes the running one",
         [](ZUUpgradeController& t, const char* k, int32_t id) { if (k[0] == 'R' && id == 4) t.ForceComplete(4); },
         {"C1", "C2", "C3", "C4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        table->ForceClearAll();
        onEvent = nullptr;
        for (int32_t id = 1; id <= 3; ++id)
            table->StartUpgradeWithRemainTime(id, 0.0, false);
        table->StartUpgradeWithRemainTime(4, 100.0, false);
        log.clear();
        onEvent = [&](const char* k, int32_t id) { c.react(*table, k, id); };
        Run(0.2);
        // Several more polls run with no reaction, so a completion left over in the queue would
        // still show up in the log.
        onEvent = nullptr;
        Run(0.5);
        std::vector<std::string> completions;
        for (const auto& e : log)
            if (e[0] == 'C')
                completions.push_back(e);
        // Also: nothing completes twice.
        EXPECT_EQ(completions, c.completions);
    }
}

TEST_F(UpgradeControllerTest, InitDropsContentSilentlyAndNothingPollsBeforeIt) {
    auto& fresh = engine::create_object("Fresh").add_component<ZUUpgradeController>();
    EXPECT_FLOAT_EQ(fresh.GetInterval(), 0.04f);
    std::vector<int32_t> events;
    fresh.OnCompletedUpgrade().add([&](int32_t id) { events.push_back(id); });
    fresh.OnRefreshedUpgrade().add([&](int32_t id) { events.push_back(id); });
    // Already over when started, so any poll in the next second would raise its completion.
    fresh.StartUpgradeWithRemainTime(1, 0.0, false);
    Run(1.0);
    EXPECT_TRUE(events.empty());

    // Init removes id 1 without an event; the second after it stays silent because the table is
    // empty.
    fresh.Init(0.3f);
    EXPECT_FALSE(fresh.IsExist(1));
    Run(1.0);
    EXPECT_TRUE(events.empty());
    std::vector<int32_t> completed;
    fresh.OnCompletedUpgrade().add([&](int32_t id) { completed.push_back(id); });
    for (int32_t id = 0; id < 10; ++id) // past the pools' first records
        fresh.StartUpgradeWithRemainTime(id, 0.5, false);
    // The ends at 0.5 s are found within one interval of 0.3 s, and all ten complete in the order
    // they were started.
    Run(1.0);
    EXPECT_EQ(completed, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    for (int32_t id = 0; id < 10; ++id)
        EXPECT_FALSE(fresh.IsExist(id));
}

} // namespace
