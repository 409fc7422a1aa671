/*
 * Checks when a state machine runs the enter, update and exit actions of its states. A transfer
 * runs the exit at once but leaves the enter to the next machine update, and the update action
 * starts one update after that. Each case drives frames by hand and compares the trace the actions
 * leave, so both the order and the frame of an action count. The delay cases add that waiting is
 * measured in scaled frame time.
 */
#include "battle/ZUStateMachine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Objects.h"
#include "engine/testing/TestHarness.h"

namespace {

// Three states A (0), B (1), C (2) whose actions append to a trace; hooks let
// a case transfer from inside an action.
struct Machine {
    engine::testing::TestHarness h;
    ZUStateMachine* sm = nullptr;
    std::vector<std::string> trace;
    // Runs after "updateA" is written to the trace; while empty it does nothing.
    std::function<void()> onUpdateA;

    // With false, state C is registered with a null update action, which the machine has to
    // accept.
    Machine(bool withUpdateC = true)
    {
        h.build([&] { sm = &engine::create_object("sm").add_component<ZUStateMachine>(); });
        const char* names[] = {"A", "B", "C"};
        for (int i = 0; i < 3; ++i) {
            std::string n = names[i];
            // The name is captured by value because n ends with each turn of the loop, while the
            // actions live on in the machine.
            ZUStateRecord::Action update = [this, n] {
                trace.push_back("update" + n);
                if (n == "A" && onUpdateA)
                    onUpdateA();
            };
            if (n == "C" && !withUpdateC)
                update = nullptr;
            sm->AddState(i, [this, n] { trace.push_back("enter" + n); }, update,
                         [this, n] { trace.push_back("exit" + n); });
        }
    }
    // One frame of dt, then one machine update.
    void Frame(double dt = 1.0 / 60)
    {
        // The step comes first, so the machine update that follows works with the time of this
        // very frame.
        h.step(dt);
        sm->UpdateState();
    }
};

using Trace = std::vector<std::string>;

TEST(ZUStateMachine, EnterRunsAtTheNextUpdateAndTheUpdateActionOneFrameLater)
{
    Machine m;
    EXPECT_EQ(m.sm->GetState(), -1);
    m.sm->TransferState(0);
    EXPECT_TRUE(m.trace.empty()) << "no action runs inside the first transfer";
    m.Frame();
    EXPECT_EQ(m.trace, (Trace{"enterA"}));
    m.Frame();
    m.Frame();
    EXPECT_EQ(m.trace, (Trace{"enterA", "updateA", "updateA"}));
}

TEST(ZUStateMachine, TransferTable)
{
    // One scenario: what to do with a fresh machine, the whole trace expected from it and the
    // state it must end in.
    struct Case {
        const char* name;
        std::function<void(Machine&)> act;
        Trace expected;
        int state;
    };
    const std::vector<Case> cases = {
        {"to the current state does nothing",
         [](Machine& m) {
             m.sm->TransferState(0);
             m.Frame();
             m.Frame();
             m.sm->TransferState(0);
             m.Frame();
         },
         {"enterA", "updateA", "updateA"}, 0},
        {"A to B to C in one frame: both exits, B never entered",
         [](Machine& m) {
             m.sm->TransferState(0);
             m.Frame();
             m.sm->TransferState(1);
             m.sm->TransferState(2);
             m.Frame();
         },
         {"enterA", "exitA", "exitB", "enterC"}, 2},
        {"a state without an update action stays put",
         [](Machine& m) {
             m.sm->TransferState(2);
             m.Frame();
             m.Frame();
             m.Frame();
         },
         {"enterC"}, 2},
        {"a transfer from inside an update: exit now, enter next frame",
         [](Machine& m) {
             m.onUpdateA = [&m] {
                 m.onUpdateA = nullptr;
                 m.sm->TransferState(1);
             };
             m.sm->TransferState(0);
             m.Frame();
             m.Frame();
             // Marks the end of the frame, so the expected trace shows exitA before it and enterB
             // only after it.
             m.trace.push_back("|");
             m.Frame();
             m.Frame();
         },
         {"enterA", "updateA", "exitA", "|", "enterB", "updateB"}, 1},
    };
    for (const auto& c : cases) {
        // The case's name chooses the machine: a name containing "without an update" gets a state
        // C that has no update action. Renaming that case would quietly change what it tests.
        Machine m(std::string(c.name).find("without an update") == std::string::npos);
        c.act(m);
        EXPECT_EQ(m.trace, c.expected) << c.name;
        EXPECT_EQ(m.sm->GetState(), c.state) << c.name;
    }
}

TEST(ZUStateMachine, UpdateDelayWaitsFrameTimeThenRunsEveryFrame)
{
    Machine m;
    m.sm->TransferState(0);
    m.Frame(0.2);
    // Set after the enter has run. Frames of 0.2 s then add up to 0.2, 0.4 and 0.6, so the third
    // is the first to pass 0.5 and run the update.
    m.sm->SetDelayUpdate(0.5f);
    m.trace.clear();
    m.Frame(0.2);
    m.Frame(0.2);
    EXPECT_TRUE(m.trace.empty()) << "0.4 s of 0.5 s have passed";
    m.Frame(0.2);
    EXPECT_EQ(m.trace, (Trace{"updateA"}));
    m.Frame(0.2);
    EXPECT_EQ(m.trace, (Trace{"updateA", "updateA"})) << "the delay is used up";
}

TEST(ZUStateMachine, UpdateDelayFollowsTheGlobalTimeScale)
{
    Machine m;
    m.sm->TransferState(0);
    m.Frame(0.1);
    m.h.set_time_scale(5.0f);
    m.Frame(0.1); // the new scale applies from this frame on
    // At scale 5 a frame of 0.1 s counts as 0.5 s, so the second frame reaches the delay of 1 s.
    // Unscaled, it would take ten.
    m.sm->SetDelayUpdate(1.0f);
    m.trace.clear();
    m.Frame(0.1);
    EXPECT_TRUE(m.trace.empty());
    m.Frame(0.1);
    EXPECT_EQ(m.trace, (Trace{"updateA"})) << "two scaled frames of 0.5 s";
}

TEST(ZUStateMachine, UpdatesBeforeAnyStateOrOutsideTheTableAreLoggedAndHarmless)
{
    Machine m;
    m.Frame();
    EXPECT_TRUE(m.trace.empty());
    EXPECT_TRUE(m.h.log_contains(" m_currState :-1"));
    // The machine takes on a number that has no record; each action lookup for it must then come
    // up empty instead of failing.
    m.sm->TransferState(7);
    m.Frame(); // the due enter of a missing state: nothing
    m.Frame();
    EXPECT_TRUE(m.trace.empty());
    EXPECT_TRUE(m.h.log_contains(" m_currState :7"));
    m.sm->TransferState(1);
    m.Frame();
    EXPECT_EQ(m.trace, (Trace{"enterB"})) << "no exit ran for the missing state";
}

} // namespace
