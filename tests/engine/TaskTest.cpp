/*
 * Checks how coroutine tasks, delayed calls, the time scale and posted work line up with frames.
 * Components start tasks, which run at once up to their first wait and are then resumed by step()
 * at most once per frame. A task or delayed call belongs to its component and ends with it, while
 * a delayed destroy does not depend on the object being active. Frame numbers are the common
 * yardstick: a fresh app is at frame 0, and the first step() is frame 1.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/Engine.h"
#include "engine/TaskScheduler.h"
#include "engine/Time.h"

namespace {

constexpr double kDt = 1.0 / 60;

// Records the frame in which each step of its task ran.
struct Waiter : engine::Component {
    std::vector<uint64_t> frames;
    bool finished = false;

    engine::Task Scaled(double s)
    {
        frames.push_back(engine::frame_count());
        co_await engine::wait_seconds(s);
        frames.push_back(engine::frame_count());
        finished = true;
    }
    engine::Task Unscaled(double s)
    {
        frames.push_back(engine::frame_count());
        co_await engine::wait_unscaled(s);
        frames.push_back(engine::frame_count());
        finished = true;
    }
    engine::Task Frames(int n)
    {
        // The wait comes before the record, so a newly started task leaves frames empty until it
        // is first resumed.
        for (int i = 0; i < n; ++i) {
            co_await engine::next_frame();
            frames.push_back(engine::frame_count());
        }
        finished = true;
    }
    engine::Task Until(const bool* flag)
    {
        // The task holds only the pointer and reads the flag again at each check, so the flag must
        // outlive the task.
        co_await engine::wait_until([flag] { return *flag; });
        frames.push_back(engine::frame_count());
        finished = true;
    }
};

struct ScaleCase {
    float scale;
    bool unscaled;
    double seconds;
    // Zero marks a wait that must never end.
    uint64_t resume_frame; // started in frame 1 (after its first step)
};

void PrintTo(const ScaleCase& c, std::ostream* os)
{
    *os << (c.unscaled ? "unscaled " : "scaled ") << c.seconds << "s at x" << c.scale;
}

class WaitUnderTimeScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(WaitUnderTimeScale, ResumesInTheFrameTheTimeIsReached)
{
    const auto& c = GetParam();
    engine::App app;
    engine::set_time_scale(c.scale);
    auto& w = engine::create_object("W").add_component<Waiter>();
    app.step(kDt); // frame 1: the scale is in force
    w.start_task(c.unscaled ? w.Unscaled(c.seconds) : w.Scaled(c.seconds));
    // The cap ends the loop for a wait that never finishes. It is far above the 60 frames that the
    // longest finishing case needs.
    for (int i = 0; i < 200 && !w.finished; ++i)
        app.step(kDt);
    if (c.resume_frame == 0) {
        EXPECT_FALSE(w.finished);
        return;
    }
    ASSERT_TRUE(w.finished);
    EXPECT_EQ(w.frames, (std::vector<uint64_t>{1, c.resume_frame}));
}

// A scaled wait needs seconds / (scale / 60) frames, rounded up and counted from frame 1. At x5,
// 0.4 s is 4.8 frames of 1/12 s, so it resumes after 5, in frame 6. A wait of 0 still costs one
// frame, and scale 0 never gets there. Unscaled waits take 60 frames at every scale listed, even
// 0.
INSTANTIATE_TEST_SUITE_P(Cases, WaitUnderTimeScale,
                         ::testing::Values(ScaleCase{1, false, 1.0, 61}, ScaleCase{2, false, 1.0, 31},
                                           ScaleCase{5, false, 1.0, 13}, ScaleCase{0, false, 1.0, 0},
                                           ScaleCase{1, false, 0.0, 2}, ScaleCase{5, false, 0.4, 6},
                                           ScaleCase{1, true, 1.0, 61}, ScaleCase{2, true, 1.0, 61},
                                           ScaleCase{5, true, 1.0, 61}, ScaleCase{0, true, 1.0, 61}));

TEST(Tasks, RunSynchronouslyToTheFirstWaitAndResumeOncePerFrame)
{
    engine::App app;
    auto& w = engine::create_object("W").add_component<Waiter>();
    w.start_task(w.Frames(3));
    // The body has already run to its first next_frame(), which stands ahead of the first record.
    EXPECT_TRUE(w.frames.empty());
    app.step(kDt);
    app.step(kDt);
    app.step(kDt);
    EXPECT_EQ(w.frames, (std::vector<uint64_t>{1, 2, 3}));
    EXPECT_TRUE(w.finished);
    EXPECT_EQ(w.task_count(), 0u);
}

TEST(Tasks, StartedDuringUpdateFirstResumesNextFrame)
{
    struct Starter : Waiter {
        double wait = 0;
        bool begun = false;
        void update() override
        {
            // update() runs every frame; without this guard a new task would start each time.
            if (!begun) {
                begun = true;
                // A negative wait picks the next_frame() variant, which records nothing in the
                // frame it starts in. The timed variant records that frame as well, hence {2}
                // against {1, 2} below.
                start_task(wait < 0 ? Frames(1) : Scaled(wait));
            }
        }
    };
    // In all three cases the first resumption must fall in frame 2, even for a wait of 0, so a
    // task begun in update() is not resumed again within the same frame.
    for (double wait : {-1.0, 0.0, 1.0 / 60}) {
        engine::App app;
        auto& s = engine::create_object("S").add_component<Starter>();
        s.wait = wait;
        app.step(kDt); // update of frame 1 starts the task
        app.step(kDt);
        app.step(kDt);
        std::vector<uint64_t> want = wait < 0 ? std::vector<uint64_t>{2} : std::vector<uint64_t>{1, 2};
        EXPECT_EQ(s.frames, want) << "wait " << wait;
    }
}

TEST(Tasks, WaitUntilIsCheckedEachFrame)
{
    engine::App app;
    bool ready = false;
    auto& w = engine::create_object("W").add_component<Waiter>();
    w.start_task(w.Until(&ready));
    app.advance(0.5);
    EXPECT_FALSE(w.finished);
    ready = true;
    app.step(kDt);
    // advance(0.5) is 30 frames at 60 per second, all with the flag down. The step after it is
    // frame 31, the first check that sees the flag up.
    EXPECT_EQ(w.frames, (std::vector<uint64_t>{31}));
}

struct EndCase {
    const char* name;
    // Takes the owner out of action in one particular way; it may destroy the component it is
    // given.
    std::function<void(Waiter&)> end;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class TaskEndsWithItsOwner : public ::testing::TestWithParam<EndCase> {};

TEST_P(TaskEndsWithItsOwner, AndIsNeverResumed)
{
    engine::App app;
    auto& parent = engine::create_object("P");
    auto& w = engine::create_object("W", &parent).add_component<Waiter>();
    // Some cases destroy the component, which leaves w dangling. The Ref turns empty then, so w
    // may be used only while ref holds.
    engine::Ref<Waiter> ref = &w;
    w.start_task(w.Frames(100));
    int fired = 0;
    w.call_after(0.5, [&] { ++fired; });
    app.step(kDt);
    ASSERT_EQ(w.frames.size(), 1u);
    // Two entries: the coroutine and the delayed call share one scheduler.
    EXPECT_EQ(app.tasks().size(), 2u);
    GetParam().end(w);
    EXPECT_EQ(app.tasks().size(), 0u); // ended at once, not at the next phase
    // Coming back does not restart them.
    if (ref) {
        // Each case switches off something different, so all three switches are turned back on to
        // make the owner fully active whichever case ran.
        w.game_object().set_active(true);
        parent.set_active(true);
        w.set_enabled(true);
    }
    app.advance(1.0);
    if (ref) {
        EXPECT_EQ(w.frames.size(), 1u);
    }
    // The delayed call was due at 0.5 s and more than a second has passed, so it was cancelled and
    // not merely put off.
    EXPECT_EQ(fired, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TaskEndsWithItsOwner,
    ::testing::Values(EndCase{"Disabled", [](Waiter& w) { w.set_enabled(false); }},
                      EndCase{"Deactivated", [](Waiter& w) { w.game_object().set_active(false); }},
                      EndCase{"ParentDeactivated", [](Waiter& w) { w.game_object().parent()->set_active(false); }},
                      EndCase{"ComponentDestroyed", [](Waiter& w) { engine::destroy(&w); }},
                      EndCase{"ParentDestroyed", [](Waiter& w) { engine::destroy(w.game_object().parent()); }}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST(Tasks, RefusedOnADisabledOwner)
{
    engine::App app;
    auto& w = engine::create_object("W").add_component<Waiter>();
    w.set_enabled(false);
    EXPECT_FALSE(w.start_task(w.Frames(1)));
    EXPECT_TRUE(w.frames.empty());
    EXPECT_TRUE(app.log().contains(spdlog::level::warn, "not active and enabled"));
}

// The first pass runs inside start_task() and the second in frame 1, where the task disables its
// own owner. Control still returns into the body, which goes on to its next co_await, so the
// coroutine must stay alive until it suspends there. The remaining frames of the 0.2 s leave steps
// at 2.
TEST(Tasks, StoppingFromInsideATaskIsSafe)
{
    struct SelfStop : engine::Component {
        int steps = 0;
        engine::Task Run()
        {
            for (;;) {
                ++steps;
                if (steps == 2)
                    set_enabled(false); // ends this very task
                co_await engine::next_frame();
            }
        }
    };
    engine::App app;
    auto& s = engine::create_object("S").add_component<SelfStop>();
    s.start_task(s.Run());
    app.advance(0.2);
    EXPECT_EQ(s.steps, 2);
}

TEST(Tasks, ThrowingTaskIsLoggedAndEnded)
{
    struct Bad : engine::Component {
        engine::Task Run()
        {
            co_await engine::next_frame();
            throw std::runtime_error("task failed");
        }
    };
    engine::App app;
    auto& root = engine::create_object("Root");
    auto& b = engine::create_object("Bad", &root).add_component<Bad>();
    b.start_task(b.Run());
    app.step(kDt);
    // The exception must not escape from step(); it ends up in the log with the full path of the
    // owner.
    EXPECT_TRUE(app.log().contains(spdlog::level::err, "\"Root/Bad\" threw: task failed"));
    EXPECT_EQ(b.task_count(), 0u);
}

TEST(DelayedCalls, OneShotAndRepeatingOnTheSameClock)
{
    engine::App app;
    auto& w = engine::create_object("W").add_component<Waiter>();
    std::vector<uint64_t> once, repeat;
    w.call_after(0.5, [&] { once.push_back(engine::frame_count()); });
    w.call_repeating(0.25, 0.25, [&] { repeat.push_back(engine::frame_count()); });
    app.advance(1.0);
    EXPECT_EQ(once, (std::vector<uint64_t>{30}));
    // At 60 frames a second 0.25 s is 15 frames, so the repeats land on 15, 30, 45 and 60, and the
    // single 0.5 s call on 30.
    EXPECT_EQ(repeat, (std::vector<uint64_t>{15, 30, 45, 60}));
}

TEST(DelayedCalls, RepeatingFiresAtMostOncePerFrame)
{
    engine::App app;
    auto& w = engine::create_object("W").add_component<Waiter>();
    int n = 0;
    w.call_repeating(0.1, 0.1, [&] { ++n; });
    // The periods missed in a long frame are not made up. The next call is due 0.1 s later, so the
    // first step of 0.05 s is too short and the second reaches it.
    app.step(1.0); // ten periods in one frame
    EXPECT_EQ(n, 1);
    app.step(0.05);
    EXPECT_EQ(n, 1);
    app.step(0.05);
    EXPECT_EQ(n, 2);
}

TEST(DelayedCalls, DelayedDestroyRunsWhileInactiveAndIsDroppedIfDestroyedEarlier)
{
    engine::App app;
    auto& a = engine::create_object("A");
    a.set_active(false);
    engine::Ref<engine::GameObject> ra = &a;
    // Unlike a component's own delayed calls, this one must go through although its target is
    // inactive.
    engine::destroy(&a, 0.5);
    auto& b = engine::create_object("B");
    engine::destroy(&b, 0.5);
    // B goes at once while its delayed destroy is still pending. That entry has to vanish without
    // acting on the dead object, which the empty scheduler at the end confirms.
    engine::destroy(&b);
    app.advance(0.4);
    EXPECT_TRUE(ra);
    app.advance(0.2);
    EXPECT_FALSE(ra);
    EXPECT_EQ(app.tasks().size(), 0u);
}

TEST(TimeScale, ClampedAndInForceFromTheNextFrame)
{
    engine::App app;
    app.step(0.1);
    EXPECT_FLOAT_EQ(engine::delta_time(), 0.1f);
    engine::set_time_scale(2);
    // The frame in progress keeps its delta; the new scale counts from the next step.
    EXPECT_FLOAT_EQ(engine::delta_time(), 0.1f);
    app.step(0.1);
    EXPECT_FLOAT_EQ(engine::delta_time(), 0.2f);
    EXPECT_FLOAT_EQ(engine::unscaled_delta_time(), 0.1f);
    engine::set_time_scale(-3);
    // Negative scales are clamped to 0, and the clamped value can be read back at once.
    EXPECT_EQ(engine::time_scale(), 0.0f);
    app.step(0.1);
    EXPECT_EQ(engine::delta_time(), 0.0f);
    // The scaled steps add up to 0.1 + 0.2 + 0 = 0.3 s; the unscaled ones are three times 0.1 s.
    EXPECT_NEAR(app.time().time(), 0.3, 1e-6);
    EXPECT_NEAR(app.time().unscaled_time(), 0.3, 1e-9);
    EXPECT_EQ(engine::frame_count(), 3u);
}

TEST(TimeScale, HeadlessFramesMoveTheMonotonicClock)
{
    engine::AppConfig cfg;
    cfg.start_utc = 1'700'000'000;
    engine::App app(cfg);
    app.advance(2.0);
    EXPECT_NEAR(engine::clock().monotonic(), 2.0, 1e-9);
    EXPECT_NEAR(engine::clock().steady_utc_now(), 1'700'000'002.0, 1e-6);
    // Moving the device clock shifts utc_now() alone: 2 s of frames plus 3600 s give 3602 past the
    // start. The steady time stays at 2 past it.
    engine::clock().jump_device_clock(3600);
    EXPECT_NEAR(engine::clock().utc_now(), 1'700'003'602.0, 1e-6);
    EXPECT_NEAR(engine::clock().steady_utc_now(), 1'700'000'002.0, 1e-6);
}

TEST(MainLoopQueue, PostedWorkRunsOnTheNextFrameNeverInsideThePost)
{
    engine::App app;
    std::vector<std::string> got;
    engine::post([&] {
        got.push_back("first@" + std::to_string(engine::frame_count()));
        // Work posted while the queue is being run waits for the following frame, so a callback
        // that posts itself again cannot hold a frame up forever.
        engine::post([&] { got.push_back("nested@" + std::to_string(engine::frame_count())); });
    });
    EXPECT_TRUE(got.empty());
    app.step(kDt);
    EXPECT_EQ(got, (std::vector<std::string>{"first@1"}));
    app.step(kDt);
    EXPECT_EQ(got, (std::vector<std::string>{"first@1", "nested@2"}));
}

TEST(MainLoopQueue, WorkFromAnotherThreadAndObjectsItMakesStartThatFrame)
{
    struct Starter : engine::Component {
        uint64_t started_at = 0;
        void start() override { started_at = engine::frame_count(); }
    };
    engine::App app;
    engine::Ref<Starter> made;
    std::thread worker([&] { engine::post([&] { made = &engine::create_object("Made").add_component<Starter>(); }); });
    // Joining first guarantees that the work is queued before the step. The object itself is
    // created on the main thread, when the queue runs.
    worker.join();
    app.step(kDt);
    ASSERT_TRUE(made);
    // Posted work runs early enough in the frame for a component it creates to get its start() in
    // that same frame.
    EXPECT_EQ(made->started_at, 1u);
}

TEST(MainLoopQueue, ClearedWhenTheAppGoes)
{
    bool ran = false;
    {
        engine::App app;
        // post() names no app, so work left over from a finished one must be dropped or the next
        // app would run it, by which time its captures may be gone.
        engine::post([&] { ran = true; });
    }
    engine::App next;
    next.step(kDt);
    EXPECT_FALSE(ran);
}

} // namespace
