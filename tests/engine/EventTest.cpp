/*
 * Checks how an event calls its listeners and what may change while it does. Authored bindings
 * come from the bind calls and survive remove_all; runtime listeners come from add and are cleared
 * by it. An invoke works through the listeners present at its start, passes over those removed or
 * left without their owner before their turn, and leaves newly added ones to the next invoke.
 */
#include <gtest/gtest.h>

#include "engine/Event.h"
#include "engine/MethodTable.h"
#include "engine/Engine.h"

namespace {

TEST(Events, RemoveAllKeepsAuthoredBindings)
{
    engine::App app;
    engine::Event<int32_t> ev;
    std::vector<std::string> got;
    ev.bind([&](int32_t v) { got.push_back("authored" + std::to_string(v)); });
    ev.add([&](int32_t v) { got.push_back("runtime" + std::to_string(v)); });
    ev.invoke(1);
    ev.remove_all();
    ev.invoke(2);
    EXPECT_EQ(got, (std::vector<std::string>{"authored1", "runtime1", "authored2"}));
}

struct DispatchCase {
    const char* name;
    // Listener 0 does this to the event during the dispatch.
    std::function<void(engine::Event<>&, std::vector<uint64_t>&, std::vector<int>&)> action;
    std::vector<int> first;  // listeners called in the first invoke
    std::vector<int> second; // and in the next
};

// GoogleTest finds this function by argument lookup and prints the case's name in place of its raw
// bytes.
void PrintTo(const DispatchCase& c, std::ostream* os) { *os << c.name; }

class Dispatch : public ::testing::TestWithParam<DispatchCase> {};

TEST_P(Dispatch, WorksOnASnapshot)
{
    engine::App app;
    engine::Event<> ev;
    std::vector<uint64_t> ids;
    std::vector<int> called;
    const auto& c = GetParam();
    // The action runs only during an invoke, when all three ids are in place, so a case may use
    // ids[2] although that listener is added after this one.
    ids.push_back(ev.add([&] {
        called.push_back(0);
        // The "Nothing" case passes nullptr, and calling an empty std::function would throw.
        if (c.action) {
            c.action(ev, ids, called);
        }
    }));
    ids.push_back(ev.add([&] { called.push_back(1); }));
    ids.push_back(ev.add([&] { called.push_back(2); }));
    ev.invoke();
    EXPECT_EQ(called, c.first);
    called.clear();
    ev.invoke();
    EXPECT_EQ(called, c.second);
}

// A removal acts at once on listeners still waiting: in RemovesALaterOne, listener 2 is gone
// before its turn, so 0 and 1 run. That action runs again in the second invoke, so removing an id
// that is already gone must do no harm. RemovesItself must not make the dispatch skip listener 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, Dispatch,
    ::testing::Values(
        DispatchCase{"Nothing", nullptr, {0, 1, 2}, {0, 1, 2}},
        DispatchCase{"RemovesALaterOne",
                     [](engine::Event<>& ev, std::vector<uint64_t>& ids, std::vector<int>&) { ev.remove(ids[2]); },
                     {0, 1},
                     {0, 1}},
        DispatchCase{"RemovesItself",
                     [](engine::Event<>& ev, std::vector<uint64_t>& ids, std::vector<int>&) { ev.remove(ids[0]); },
                     {0, 1, 2},
                     {1, 2}},
        DispatchCase{"RemovesAll",
                     [](engine::Event<>& ev, std::vector<uint64_t>&, std::vector<int>&) { ev.remove_all(); },
                     {0},
                     {}},
        DispatchCase{"AddsOne",
                     [](engine::Event<>& ev, std::vector<uint64_t>& ids, std::vector<int>& called) {
                         // Holds the case to one added listener: ids has three entries in the
                         // first invoke and four in the second, where the action adds nothing.
                         if (ids.size() == 3)
                             ids.push_back(ev.add([&called] { called.push_back(3); }));
                     },
                     {0, 1, 2},
                     {0, 1, 2, 3}}),
    [](const ::testing::TestParamInfo<DispatchCase>& info) { return std::string(info.param.name); });

// The first listener destroys the owner of the second, whose turn comes later in the same invoke.
// The second is not called, and the event lets go of it, so two listeners become one.
TEST(Events, ListenerWithDestroyedOwnerIsSkippedAndDropped)
{
    engine::App app;
    engine::Event<bool> ev;
    auto& owner = engine::create_object("Owner");
    int calls = 0;
    ev.add([&](bool) { engine::destroy(&owner); }, engine::Ref<engine::Object>(&engine::create_object("Killer")));
    ev.add([&](bool) { ++calls; }, engine::Ref<engine::Object>(&owner));
    ev.invoke(true);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(ev.listener_count(), 1u);
}

// The exception stays inside invoke: its message is logged as an error, and the listener added
// after it still gets its value.
TEST(Events, ThrowingListenerIsLoggedAndOthersRun)
{
    engine::App app;
    engine::Event<std::string> ev;
    std::string seen;
    ev.add([](const std::string&) { throw std::runtime_error("bad listener"); });
    ev.add([&](const std::string& s) { seen = s; });
    ev.invoke("ok");
    EXPECT_EQ(seen, "ok");
    EXPECT_TRUE(app.log().contains(spdlog::level::err, "bad listener"));
}

// bind_send passes its fixed value whatever the event carries, while the two kinds ending in _arg
// pass on the event's own argument. So toggled with false sends 3 and hides the panel, picked
// sends 7, and toggled with true sends 3 again and shows the panel.
TEST(Events, AuthoredKinds)
{
    struct Tab : engine::Component {
        std::vector<int> tabs;
        void Select(int32_t n) { tabs.push_back(n); }
        const engine::MethodTable* method_table() const override
        {
            static const engine::MethodTable t(nullptr, {{"Select", &Tab::Select}});
            return &t;
        }
    };
    engine::App app;
    auto& target = engine::create_object("Tab");
    auto& tab = target.add_component<Tab>();
    auto& panel = engine::create_object("Panel");

    engine::Event<bool> toggled;
    toggled.bind_send(&target, "Select", engine::Value(3));
    toggled.bind_set_active_arg(&panel);
    engine::Event<int32_t> picked;
    picked.bind_send_arg(&target, "Select");

    toggled.invoke(false);
    picked.invoke(7);
    // Both bindings of this event are authored, so the second invoke must still reach the tab and
    // the panel.
    toggled.remove_all();
    toggled.invoke(true);
    EXPECT_EQ(tab.tabs, (std::vector<int>{3, 7, 3}));
    EXPECT_TRUE(panel.active_self());
}

} // namespace
