/*
 * Checks that engine::send finds a method by name in the components' method tables and calls it
 * with a fitting argument. Receiver and its subclass note each call in a list, which the tests
 * compare with what should have arrived. A table is built on its base class's table, so inherited
 * entries are found too. A send that reaches nobody returns false and is noted by the world.
 */
#include <gtest/gtest.h>

#include "engine/MethodTable.h"
#include "engine/Engine.h"

namespace {

struct Receiver : engine::Component {
    std::vector<std::string> calls;
    void Ping() { calls.push_back("Ping"); }
    void NotifyReq(const engine::Value& v) { calls.push_back("NotifyReq:" + v.debug_string()); }
    void Skipped(bool skipped) { calls.push_back(skipped ? "Skipped:true" : "Skipped:false"); }
    void Count(int32_t n) { calls.push_back("Count:" + std::to_string(n)); }
    virtual void Shared() { calls.push_back("base.Shared"); }
    const engine::MethodTable* method_table() const override
    {
        // Built on first use and shared by all instances. Being static, it outlives the call that
        // returns its address.
        static const engine::MethodTable t(Component::method_table(),
                                           {{"Ping", &Receiver::Ping},
                                            {"NotifyReq", &Receiver::NotifyReq},
                                            {"Skipped", &Receiver::Skipped},
                                            {"Count", &Receiver::Count},
                                            {"Shared", &Receiver::Shared}});
        return &t;
    }
};

// Puts a method of another name under "Shared" and leaves the virtual Shared alone, so it is the
// table entry and not a C++ override that decides what runs.
struct Derived : Receiver {
    void Own() { calls.push_back("derived.Shared"); }
    const engine::MethodTable* method_table() const override
    {
        static const engine::MethodTable t(Receiver::method_table(), {{"Shared", &Derived::Own}});
        return &t;
    }
};

// Has no entries of its own and is added ahead of Receiver, so a send has to pass over it and
// carry on.
struct Silent : engine::Component {};

struct SendCase {
    const char* method;
    engine::Value arg;
    bool delivered;
    std::vector<std::string> calls;
};

class CallByName : public ::testing::TestWithParam<SendCase> {};

TEST_P(CallByName, DeliversToDeclaringComponents)
{
    engine::App app;
    auto& o = engine::create_object("Target");
    o.add_component<Silent>();
    auto& r = o.add_component<Receiver>();
    const auto& c = GetParam();
    EXPECT_EQ(engine::send(&o, c.method, c.arg), c.delivered);
    EXPECT_EQ(r.calls, c.calls);
    // A miss counts once per send, not once per component: the target holds two components, and
    // the count is still 1.
    EXPECT_EQ(app.world().missed_send_count(), c.delivered ? 0u : 1u);
}

// The argument is fitted to the parameter: the text "42" reaches Count as the number 42, and a
// send without an argument reaches NotifyReq as an empty Value, shown as none.
INSTANTIATE_TEST_SUITE_P(
    Cases, CallByName,
    ::testing::Values(SendCase{"Ping", {}, true, {"Ping"}},
                      SendCase{"Ping", engine::Value(5), true, {"Ping"}}, // argument ignored
                      SendCase{"NotifyReq", {}, true, {"NotifyReq:none"}},
                      SendCase{"NotifyReq", engine::Value("x"), true, {"NotifyReq:\"x\""}},
                      SendCase{"Skipped", engine::Value(true), true, {"Skipped:true"}},
                      SendCase{"Count", engine::Value("42"), true, {"Count:42"}},
                      SendCase{"ping", {}, false, {}}, // case-sensitive
                      SendCase{"Missing", engine::Value(1), false, {}}));

// One send of "Shared" gives one call: the derived entry runs in place of the base one, not in
// addition to it. "Ping" is found through the base table.
TEST(CallByNameRules, DerivedEntryReplacesTheBaseOne)
{
    engine::App app;
    auto& o = engine::create_object("T");
    auto& d = o.add_component<Derived>();
    engine::send(&o, "Shared");
    engine::send(&o, "Ping");
    EXPECT_EQ(d.calls, (std::vector<std::string>{"derived.Shared", "Ping"}));
}

TEST(CallByNameRules, ReachesInactiveTargetsAndEveryDeclaringComponent)
{
    engine::App app;
    auto& o = engine::create_object("T");
    auto& a = o.add_component<Receiver>();
    auto& b = o.add_component<Receiver>();
    // Neither a disabled component nor an inactive object holds a send back.
    b.set_enabled(false);
    o.set_active(false);
    EXPECT_TRUE(engine::send(&o, "Ping"));
    EXPECT_EQ(a.calls.size(), 1u);
    EXPECT_EQ(b.calls.size(), 1u);
}

// The Ref is taken before the destroy and no frame runs in between, so the send must see at once
// that the object is gone. Both misses are listed by method name, and nothing goes to the log.
TEST(CallByNameRules, EmptyOrDestroyedTargetIsNotAnError)
{
    engine::App app;
    auto& o = engine::create_object("T");
    o.add_component<Receiver>();
    engine::Ref<engine::GameObject> r = &o;
    engine::destroy(&o);
    EXPECT_FALSE(engine::send(r, "Ping"));
    EXPECT_FALSE(engine::send(static_cast<engine::GameObject*>(nullptr), "Ping"));
    EXPECT_EQ(app.log().lines().size(), 0u);
    EXPECT_EQ(app.world().missed_sends(), (std::vector<std::string>{"Ping", "Ping"}));
}

// The first send is true because Die did run, and the second finds its target gone. The receiver's
// list is read after the destroy, so its memory has to last at least that long; the last step then
// runs a frame with the object destroyed.
TEST(CallByNameRules, CalleeMayDestroyItsTarget)
{
    struct SelfDestruct : engine::Component {
        void Die() { engine::destroy(&game_object()); }
        const engine::MethodTable* method_table() const override
        {
            static const engine::MethodTable t(nullptr, {{"Die", &SelfDestruct::Die}});
            return &t;
        }
    };
    engine::App app;
    auto& o = engine::create_object("T");
    o.add_component<SelfDestruct>();
    auto& after = o.add_component<Receiver>();
    EXPECT_TRUE(engine::send(&o, "Die"));
    EXPECT_TRUE(after.calls.empty());
    EXPECT_FALSE(engine::send(&o, "Ping"));
    app.step(1.0 / 60);
}

} // namespace
