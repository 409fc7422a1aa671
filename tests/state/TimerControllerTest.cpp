/*
 * Runs ZUTimerController inside a real engine App, frame by frame, and checks which delayed calls
 * reach a game object, when and in what order. The fixture makes one controller and two receivers;
 * a test starts and stops timers by target object and method name, advances the app, then reads
 * what the receivers recorded. Names lead to C++ methods through the receiver's method table. The
 * controller's live, pooled and made counts show whether timers are handed back after a call or a
 * stop. Tests that loop over cases share one app, so they clear the recorded calls at the start of
 * each case.
 */
#include "state/ZUTimerController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Component.h"
#include "engine/MethodTable.h"
#include "engine/Objects.h"
#include "engine/Time.h"

namespace {

// A receiver of delayed calls: records each one, and runs `onCall` (if set)
// from inside the call, as a game object's method would.
class Receiver : public engine::Component {
public:
    // One received call. For methods without a parameter, arg stays a default Value.
    struct Call {
        std::string name;
        engine::Value arg;
    };

    // The table is built on the first call and shared by all receivers; being static, it outlives
    // the returned pointer's use. Its strings are the names tests pass to Start_Timer, so a new
    // method needs an entry here.
    const engine::MethodTable* method_table() const override
    {
        static const engine::MethodTable table(nullptr, {
            {"Ping", &Receiver::Ping},
            {"Pong", &Receiver::Pong},
            {"RecallMinion", &Receiver::RecallMinion},
        });
        return &table;
    }
    void Ping() { Got("Ping", {}); }
    void Pong() { Got("Pong", {}); }
    void RecallMinion(const engine::Value& arg) { Got("RecallMinion", arg); }

    size_t Count(const std::string& name) const
    {
        size_t n = 0;
        for (const auto& c : calls)
            if (c.name == name)
                ++n;
        return n;
    }

    // In the order received, across all method names; some tests rely on the index.
    std::vector<Call> calls;
    std::function<void(const std::string&)> onCall;

private:
    // Records first and runs onCall second, so a callback that stops or starts timers does so with
    // its own call already counted.
    void Got(const std::string& name, engine::Value arg)
    {
        calls.push_back({name, std::move(arg)});
        if (onCall)
            onCall(name);
    }
};

class TimerControllerTest : public ::testing::Test {
protected:
    // The app member is constructed before this body runs, so the objects are made while an app
    // exists. The fixture keeps only pointers to the components.
    TimerControllerTest()
    {
        timers = &engine::create_object("TimerController").add_component<ZUTimerController>();
        a = &MakeReceiver("MinionA");
        b = &MakeReceiver("MinionB");
    }
    static Receiver& MakeReceiver(const char* name) { return engine::create_object(name).add_component<Receiver>(); }
    engine::GameObject* ObjA() const { return &a->game_object(); }
    engine::GameObject* ObjB() const { return &b->game_object(); }
    void Frame() { app.step(1.0 / 60.0); }
    void Run(double seconds) { app.advance(seconds, 60); }
    void SetScale(float scale)
    {
        engine::set_time_scale(scale);
        Frame(); // a new scale applies from the next frame on
    }

    engine::App app;
    ZUTimerController* timers = nullptr;
    Receiver* a = nullptr;
    Receiver* b = nullptr;
};

TEST_F(TimerControllerTest, OneShotCallsOnceAfterItsScaledOrUnscaledDelay) {
    struct Case {
        // A scaled delay takes delay / scale in real time: 1 second at scale 5 is due after 0.2
        // seconds. An unscaled one takes 1 second at any scale, even 0.
        float scale;
        bool unscaled;
        double realSeconds; // 0 = never
    };
    const Case cases[] = {
        {1.0f, false, 1.0}, {2.0f, false, 0.5}, {5.0f, false, 0.2},
        {0.0f, false, 0.0}, // the game clock stopped holds it
        {5.0f, true, 1.0},  {0.0f, true, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " unscaled " << c.unscaled);
        a->calls.clear();
        // Has to come before SetScale, which steps a frame: the stopped-clock case leaves its
        // timer live, and it must not run on into the next case.
        timers->Stop_TimerAll();
        SetScale(c.scale);
        if (c.unscaled)
            timers->Start_TimerUnscaled(ObjA(), "Ping", 1.0f, false);
        else
            timers->Start_Timer(ObjA(), "Ping", 1.0f, false);
        // The due time is bracketed by 0.05 seconds on either side. At scale 5 the checks fall at
        // 0.15 and 0.25 real seconds, around 0.2. The never case waits five seconds instead.
        const double limit = c.realSeconds > 0 ? c.realSeconds : 5.0;
        Run(limit - 0.05);
        EXPECT_EQ(a->Count("Ping"), 0u);
        Run(0.1);
        EXPECT_EQ(a->Count("Ping"), c.realSeconds > 0 ? 1u : 0u);
        // Three more seconds show that a one-shot does not repeat. The timer held by the stopped
        // clock still counts as live, hence 1 there.
        Run(3.0);
        EXPECT_EQ(a->Count("Ping"), c.realSeconds > 0 ? 1u : 0u);
        EXPECT_EQ(timers->GetLiveTimerCount(), c.realSeconds > 0 ? 0u : 1u);
    }
}

TEST_F(TimerControllerTest, ZeroDelayCallsInTheFirstTickAfterTheStart) {
    timers->Start_Timer(ObjA(), "Ping", 0.0f, false);
    // Even with no delay, the call is not made from inside Start_Timer.
    EXPECT_EQ(a->Count("Ping"), 0u);
    Frame();
    EXPECT_EQ(a->Count("Ping"), 1u);
}

TEST_F(TimerControllerTest, RepeatingTimerCallsOncePerDueTick) {
    timers->Start_Timer(ObjA(), "Ping", 1.0f, true);
    // The extra 0.05 keeps the third call clear of frame rounding.
    Run(3.05);
    EXPECT_EQ(a->Count("Ping"), 3u);
    // A long frame gives one call, not several; counting restarts from 0.
    app.step(2.5);
    EXPECT_EQ(a->Count("Ping"), 4u);
    // If the time left over from the long frame were kept, the next call would already have come
    // by now. Counting from 0 makes it due at 1.0, between 0.9 and 1.1.
    Run(0.9);
    EXPECT_EQ(a->Count("Ping"), 4u);
    Run(0.2);
    EXPECT_EQ(a->Count("Ping"), 5u);
}

TEST_F(TimerControllerTest, SameCallStartedTwiceCallsTwiceWithItsArgument) {
    timers->Start_Timer(ObjA(), "RecallMinion", 0.5f, false, engine::Value(int64_t{42}));
    timers->Start_Timer(ObjA(), "RecallMinion", 0.5f, false, engine::Value(int64_t{42}));
    // Pong takes no parameter; the argument passed with it does not prevent the call.
    timers->Start_Timer(ObjA(), "Pong", 0.5f, false, engine::Value("ignored"));
    Run(0.6);
    // Guards the indexing below. Entry 0 is a RecallMinion because those timers were started
    // first.
    ASSERT_EQ(a->Count("RecallMinion"), 2u);
    EXPECT_EQ(a->calls[0].arg.as_int64(), 42);
    EXPECT_EQ(a->Count("Pong"), 1u);
}

TEST_F(TimerControllerTest, StopMatchesTargetNameAndArgumentByValue) {
    struct Case {
        const char* name;
        // An empty Value matches every argument, while an int32 7 also matches a timer started
        // with an int64 7.
        engine::Value stopArg;
        std::vector<int64_t> survivors; // arguments of the RecallMinion calls still made
    };
    const Case cases[] = {
        {"no argument: every argument", {}, {}},
        {"equal id, other integer kind", engine::Value(int32_t{7}), {8}},
        {"id nobody holds", engine::Value(int64_t{9}), {7, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        a->calls.clear();
        b->calls.clear();
        timers->Start_Timer(ObjA(), "RecallMinion", 0.5f, false, engine::Value(int64_t{7}));
        timers->Start_Timer(ObjA(), "RecallMinion", 0.5f, false, engine::Value(int64_t{8}));
        timers->Start_Timer(ObjA(), "Ping", 0.5f, false);
        timers->Start_Timer(ObjB(), "RecallMinion", 0.5f, false, engine::Value(int64_t{7}));
        // Lets the timers pass through one tick before the stop; stops in the same frame as the
        // start have their own test.
        Frame();
        timers->Stop_Timer(ObjA(), "RecallMinion", c.stopArg);
        Run(0.6);
        // Collected in call order, so the comparison checks both which calls survived and their
        // order.
        std::vector<int64_t> made;
        for (const auto& call : a->calls)
            if (call.name == "RecallMinion")
                made.push_back(call.arg.as_int64());
        EXPECT_EQ(made, c.survivors);
        // Same target with another method, and same method and argument with another target:
        // neither may be caught by the stop, whatever its argument.
        EXPECT_EQ(a->Count("Ping"), 1u);
        EXPECT_EQ(b->Count("RecallMinion"), 1u);
        EXPECT_EQ(timers->GetLiveTimerCount(), 0u);
    }
}

TEST_F(TimerControllerTest, StopAllOfATargetLeavesOthers) {
    timers->Start_Timer(ObjA(), "Ping", 0.5f, true);
    timers->Start_Timer(ObjA(), "Pong", 0.5f, false);
    timers->Start_Timer(ObjB(), "Ping", 0.5f, false);
    Frame();
    // Takes out the repeating and the one-shot timer alike, whatever their method.
    timers->Stop_TimerAll(ObjA());
    Run(1.0);
    EXPECT_TRUE(a->calls.empty());
    EXPECT_EQ(b->Count("Ping"), 1u);
}

TEST_F(TimerControllerTest, StopsInTheFrameOfTheStart) {
    // Stop then start (replacing a reservation): exactly the new timer.
    timers->Start_Timer(ObjA(), "RecallMinion", 0.5f, false, engine::Value(int64_t{1}));
    Frame();
    // The stop must hit only the timer already running. One call means the old timer is gone and
    // the stop did not carry over to the identical one started after it.
    timers->Stop_Timer(ObjA(), "RecallMinion", engine::Value(int64_t{1}));
    timers->Start_Timer(ObjA(), "RecallMinion", 0.5f, false, engine::Value(int64_t{1}));
    Run(1.0);
    EXPECT_EQ(a->Count("RecallMinion"), 1u);

    // Start then stop (an actor dying in the frame it scheduled): nothing.
    a->calls.clear();
    timers->Start_Timer(ObjA(), "Ping", 0.2f, false);
    timers->Start_Timer(ObjA(), "Pong", 0.2f, false);
    timers->Start_Timer(ObjB(), "Ping", 0.2f, false);
    timers->Start_Timer(ObjB(), "Pong", 0.2f, false);
    // One name on B and everything on A, so B's Pong is the only one of the four left.
    timers->Stop_Timer(ObjB(), "Ping");
    timers->Stop_TimerAll(ObjA());
    Run(1.0);
    EXPECT_TRUE(a->calls.empty());
    EXPECT_EQ(b->Count("Ping"), 0u);
    EXPECT_EQ(b->Count("Pong"), 1u);

    timers->Start_Timer(ObjA(), "Ping", 0.2f, false);
    timers->Stop_TimerAll();
    Run(1.0);
    EXPECT_TRUE(a->calls.empty());
    EXPECT_EQ(timers->GetLiveTimerCount(), 0u);
    // Timers stopped before their first tick must return to the pool too, or the free count would
    // fall short of the number made.
    EXPECT_EQ(timers->GetPoolCount(), timers->GetMadeTimerCount());
}

TEST_F(TimerControllerTest, CallsMayStopAndStartTimersDuringTheTick) {
    struct Case {
        const char* name;
        // Run from inside A's "Ping"; B's "Ping" and "Pong" are due in the same tick, after it.
        std::function<void(ZUTimerController&, engine::GameObject* objA, engine::GameObject* objB)> react;
        // Totals over the whole case, counting the Ping that triggers the reaction: a fresh or
        // restarted timer makes aPings 2.
        size_t bPings, bPongs, aPings;
    };
    const Case cases[] = {
        {"stops a later timer of the same tick",
         [](ZUTimerController& t, engine::GameObject*, engine::GameObject* objB) { t.Stop_Timer(objB, "Ping"); },
         0, 1, 1},
        {"stops every timer of another target",
         [](ZUTimerController& t, engine::GameObject*, engine::GameObject* objB) { t.Stop_TimerAll(objB); },
         0, 0, 1},
        {"stops everything (a battle rebuild)",
         [](ZUTimerController& t, engine::GameObject*, engine::GameObject*) { t.Stop_TimerAll(); },
         0, 0, 1},
        {"stops everything, then starts a fresh timer",
         [](ZUTimerController& t, engine::GameObject* objA, engine::GameObject*) {
             // Stops all timers while A's own is still in the middle of its call. The one started
             // afterwards must survive, while B's two due timers must not run.
             t.Stop_TimerAll();
             t.Start_Timer(objA, "Ping", 0.5f, false);
         },
         0, 0, 2},
        {"restarts itself",
         [](ZUTimerController& t, engine::GameObject* objA, engine::GameObject*) { t.Start_Timer(objA, "Ping", 0.5f, false); },
         1, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        timers->Stop_TimerAll();
        a->calls.clear();
        b->calls.clear();
        // Limits the reaction to the first Ping. Otherwise each restarted Ping would start
        // another, and a live timer would remain at the end.
        bool reacted = false;
        // Holds references to this round's locals, so it is cleared at the end of the loop body,
        // before they go out of scope.
        a->onCall = [&](const std::string&) {
            if (reacted)
                return;
            reacted = true;
            c.react(*timers, ObjA(), ObjB());
        };
        // Started first so that it is called first: timers due in the same tick run in start
        // order, and the reaction can still affect B's.
        timers->Start_Timer(ObjA(), "Ping", 0.5f, false);
        timers->Start_Timer(ObjB(), "Ping", 0.5f, false);
        timers->Start_Timer(ObjB(), "Pong", 0.5f, false);
        // Just past the common due time but well before a timer started in the reaction, so
        // exactly one Ping is expected. The longer run below covers that second timer.
        Run(0.55);
        ASSERT_EQ(a->Count("Ping"), 1u);
        Run(1.0);
        EXPECT_EQ(b->Count("Ping"), c.bPings);
        EXPECT_EQ(b->Count("Pong"), c.bPongs);
        EXPECT_EQ(a->Count("Ping"), c.aPings);
        EXPECT_EQ(timers->GetLiveTimerCount(), 0u);
        a->onCall = nullptr;
    }
    // Every timer went back exactly once: all are free again.
    EXPECT_EQ(timers->GetPoolCount(), timers->GetMadeTimerCount());
}

TEST_F(TimerControllerTest, DestroyedTargetGetsNothing) {
    auto& doomed = MakeReceiver("Doomed");
    // Counted outside the receiver, because the receiver itself cannot be read once destroyed.
    int doomedCalls = 0;
    doomed.onCall = [&doomedCalls](const std::string&) { ++doomedCalls; };
    timers->Start_Timer(&doomed.game_object(), "Ping", 0.5f, false);
    timers->Start_Timer(&doomed.game_object(), "Pong", 0.5f, true);
    timers->Start_Timer(ObjB(), "Ping", 0.5f, false);
    // Destroyed after its timers were started, so they come due with no target left.
    engine::destroy(&doomed.game_object());
    Run(2.0);
    EXPECT_EQ(doomedCalls, 0);
    EXPECT_EQ(b->Count("Ping"), 1u);
    // The one-shot ran out and left; the repeating one goes on until stopped.
    EXPECT_EQ(timers->GetLiveTimerCount(), 1u);
    timers->Stop_TimerAll();
    EXPECT_EQ(timers->GetLiveTimerCount(), 0u);
}

TEST_F(TimerControllerTest, PoolGrowsByFiftyAndIsReusedInSteadyState) {
    // The controller starts with 100 timers; the 101st start below finds none free and adds 50.
    ASSERT_EQ(timers->GetMadeTimerCount(), 100u);
    for (int i = 0; i < 101; ++i)
        timers->Start_Timer(ObjA(), "RecallMinion", 0.1f, false, engine::Value(int32_t{i}));
    EXPECT_EQ(timers->GetMadeTimerCount(), 150u);
    Run(0.2);
    // Guards the indexing in the loop below, where argument i must be at place i although the pool
    // grew partway through.
    ASSERT_EQ(a->Count("RecallMinion"), 101u);
    for (int i = 0; i < 101; ++i)
        EXPECT_EQ(a->calls[static_cast<size_t>(i)].arg.as_int(), i); // in start order

    // Each round uses 120 timers, which fits in 150 only if the previous round's came back: 20
    // rounds make 2400 calls without growing the pool.
    for (int round = 0; round < 20; ++round) {
        for (int i = 0; i < 120; ++i)
            timers->Start_Timer(ObjB(), "Ping", 0.0f, false);
        Frame();
        Frame();
    }
    EXPECT_EQ(b->Count("Ping"), 2400u);
    EXPECT_EQ(timers->GetMadeTimerCount(), 150u);
}

} // namespace
