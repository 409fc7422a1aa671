/*
 * Fixes the order in which components receive their hooks and how the object tree behaves around
 * them. In the table-driven part a script drives a fresh App while HookRecorder components append
 * "label:hook" entries to a journal; the script adds "--" markers of its own, so the comparison
 * also shows in which call or frame a hook ran. The separate tests after it cover lookups,
 * parenting, sibling order, placement and exceptions. Hooks for activation run inside the call
 * that causes them, whereas start and update need a step.
 */
#include <gtest/gtest.h>

#include "HookRecorder.h"
#include "engine/App.h"
#include "engine/Application.h"
#include "engine/LogCapture.h"

using enginetest::HookRecorder;
using enginetest::Journal;

namespace {

// One row of the table: the script acts on an App that has no objects yet, and expected is the
// complete journal, so an extra hook fails the test just as a missing one does.
struct HookCase {
    const char* name;
    std::function<void(engine::App&, Journal&)> script;
    Journal expected;
};

// GoogleTest finds this overload by argument type and prints the case name in messages instead of
// the raw bytes of the struct.
void PrintTo(const HookCase& c, std::ostream* os) { *os << c.name; }

class HookOrder : public ::testing::TestWithParam<HookCase> {};

TEST_P(HookOrder, MatchesTheLifeCycle)
{
    // Declared before the App so that it is destroyed after it: recorders hold a reference to the
    // journal. The comparison runs before the App is torn down, so hooks from the tear-down are
    // not part of the expected lists.
    Journal journal;
    engine::App app;
    GetParam().script(app, journal);
    EXPECT_EQ(journal, GetParam().expected);
}

constexpr double kDt = 1.0 / 60;

// The last argument turns each case name into a test name, so names must be unique and use only
// characters that GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(
    Cases, HookOrder,
    ::testing::Values(
        HookCase{"CreatedActive",
                 [](engine::App& app, Journal& j) {
                     auto& o = engine::create_object("A");
                     o.add_component<HookRecorder>(j, "a");
                     j.push_back("--frame1");
                     // The first step gives start and then update; later steps give update alone.
                     app.step(kDt);
                     j.push_back("--frame2");
                     app.step(kDt);
                     // Nothing is recorded inside the destroy call: disable and destroy come after
                     // the "--destroyed" marker, in the step.
                     engine::destroy(&o);
                     j.push_back("--destroyed");
                     app.step(kDt);
                 },
                 {"a:awake", "a:enable", "--frame1", "a:start", "a:update", "--frame2", "a:update", "--destroyed",
                  "a:disable", "a:destroy"}},
        HookCase{"CreatedInactiveThenActivated",
                 [](engine::App& app, Journal& j) {
                     auto& o = engine::create_object("A");
                     o.set_active(false);
                     // On an inactive object the add call runs no hook, and neither does the step
                     // after it; awake waits for the first activation.
                     o.add_component<HookRecorder>(j, "a");
                     app.step(kDt);
                     j.push_back("--activate");
                     o.set_active(true);
                     j.push_back("--frame");
                     app.step(kDt);
                     // Switching off and on again repeats only disable and enable, since awake and
                     // start happen once per component.
                     o.set_active(false);
                     o.set_active(true);
                 },
                 {"--activate", "a:awake", "a:enable", "--frame", "a:start", "a:update", "a:disable", "a:enable"}},
        HookCase{"InactiveObjectDestroyedNeverAwakes",
                 [](engine::App& app, Journal& j) {
                     auto& o = engine::create_object("A");
                     o.set_active(false);
                     o.add_component<HookRecorder>(j, "a");
                     // The component never awoke, so it gets no disable or destroy hook either.
                     engine::destroy(&o);
                     app.step(kDt);
                     j.push_back("--end");
                 },
                 {"--end"}},
        HookCase{"DestroyedMidFrameByAnEarlierUpdate",
                 [](engine::App& app, Journal& j) {
                     auto& killer = engine::create_object("K");
                     auto& victim = engine::create_object("V");
                     auto& k = killer.add_component<HookRecorder>(j, "k");
                     victim.add_component<HookRecorder>(j, "v");
                     app.step(kDt);
                     // The update action runs again in frame 3, when the victim is gone. The Ref
                     // then reads empty, where a captured pointer would dangle.
                     engine::Ref<engine::GameObject> target = &victim;
                     k.on_update_do = [target](HookRecorder&) { engine::destroy(target.get()); };
                     j.push_back("--frame2");
                     // The victim was due after the killer in this frame; its update is skipped,
                     // and its disable and destroy still fall within the same step.
                     app.step(kDt);
                     j.push_back("--frame3");
                     app.step(kDt);
                 },
                 {"k:awake", "k:enable", "v:awake", "v:enable", "k:start", "v:start", "k:update", "v:update",
                  "--frame2", "k:update", "v:disable", "v:destroy", "--frame3", "k:update"}},
        HookCase{"ParentFirstDepthFirstActivation",
                 [](engine::App&, Journal& j) {
                     auto& root = engine::create_object("R");
                     root.set_active(false);
                     auto& child = engine::create_object("C", &root);
                     auto& grandchild = engine::create_object("G", &child);
                     auto& sibling = engine::create_object("S", &root);
                     // Recorders are added in the order g, s, c, r, so the expected r, c, g, s can
                     // only come from the tree and not from the order of adding.
                     grandchild.add_component<HookRecorder>(j, "g");
                     sibling.add_component<HookRecorder>(j, "s");
                     child.add_component<HookRecorder>(j, "c");
                     root.add_component<HookRecorder>(j, "r");
                     root.set_active(true);
                     root.set_active(false);
                 },
                 {"r:awake", "r:enable", "c:awake", "c:enable", "g:awake", "g:enable", "s:awake", "s:enable",
                  "r:disable", "c:disable", "g:disable", "s:disable"}},
        HookCase{"DeactivatedInAwakeSkipsTheRestUntilNextActivation",
                 [](engine::App&, Journal& j) {
                     auto& root = engine::create_object("R");
                     root.set_active(false);
                     auto& child = engine::create_object("C", &root);
                     auto& r = root.add_component<HookRecorder>(j, "r");
                     child.add_component<HookRecorder>(j, "c");
                     // Turning the object off inside awake cuts the activation short: r gets no
                     // enable, and the child is not reached at all.
                     r.on_awake_do = [](HookRecorder& self) { self.game_object().set_active(false); };
                     root.set_active(true);
                     j.push_back("--again");
                     r.on_awake_do = nullptr;
                     // The root has already awoken, so it now gets enable alone, while the child
                     // gets both of its hooks for the first time.
                     root.set_active(true);
                 },
                 {"r:awake", "--again", "r:enable", "c:awake", "c:enable"}},
        HookCase{"DisabledComponentAwakesButDoesNotEnableOrStart",
                 [](engine::App& app, Journal& j) {
                     auto& o = engine::create_object("A");
                     o.set_active(false);
                     auto& a = o.add_component<HookRecorder>(j, "a");
                     // Awake depends on the object being active, but enable, start and update also
                     // need the component to be enabled.
                     a.set_enabled(false);
                     o.set_active(true);
                     app.step(kDt);
                     j.push_back("--enable");
                     a.set_enabled(true);
                     app.step(kDt);
                 },
                 {"a:awake", "--enable", "a:enable", "a:start", "a:update"}},
        HookCase{"AddedDuringUpdateStartsNextFrame",
                 [](engine::App& app, Journal& j) {
                     auto& o = engine::create_object("A");
                     auto& a = o.add_component<HookRecorder>(j, "a");
                     app.step(kDt);
                     a.on_update_do = [&j](HookRecorder& self) {
                         self.on_update_do = nullptr;
                         self.game_object().add_component<HookRecorder>(j, "b");
                     };
                     j.push_back("--frame2");
                     // The new component awakes and enables inside the add call, in the middle of
                     // a's update. Its start waits for frame 3, where it runs ahead of the
                     // updates, including a's.
                     app.step(kDt);
                     j.push_back("--frame3");
                     app.step(kDt);
                 },
                 {"a:awake", "a:enable", "a:start", "a:update", "--frame2", "a:update", "b:awake", "b:enable",
                  "--frame3", "b:start", "a:update", "b:update"}},
        HookCase{"BuildCompletesTheTreeBeforeHooks",
                 [](engine::App&, Journal& j) {
                     // Between begin_build and end_build hooks are held back, so "--built" comes
                     // first although both components were added before it. end_build then runs
                     // them parent first.
                     engine::app().world().begin_build();
                     auto& root = engine::create_object("R");
                     root.add_component<HookRecorder>(j, "r");
                     auto& child = engine::create_object("C", &root);
                     child.add_component<HookRecorder>(j, "c");
                     j.push_back("--built");
                     engine::app().world().end_build();
                 },
                 {"--built", "r:awake", "r:enable", "c:awake", "c:enable"}},
        HookCase{"PauseAndQuitReachEnabledComponentsOnly",
                 [](engine::App& app, Journal& j) {
                     auto& a = engine::create_object("A");
                     a.add_component<HookRecorder>(j, "a");
                     auto& b = engine::create_object("B");
                     b.add_component<HookRecorder>(j, "b").set_enabled(false);
                     app.step(kDt);
                     // Drops the awake, enable, start and update entries, so the expected list
                     // holds only what follows.
                     j.clear();
                     app.pause(true);
                     app.pause(false);
                     // The quit call does not end things on the spot: the next step still updates,
                     // then sends the quit hook, and running() is false after it.
                     app.application().quit();
                     app.step(kDt);
                     EXPECT_FALSE(app.running());
                 },
                 {"a:pause", "a:resume", "a:update", "a:quit"}}),
    [](const ::testing::TestParamInfo<HookCase>& info) { return std::string(info.param.name); });

TEST(Lifecycle, DestroyedObjectIsMissingAtOnce)
{
    engine::App app;
    auto& parent = engine::create_object("P");
    auto& child = engine::create_object("Kid", &parent);
    child.set_tag("t");
    engine::destroy(&child);
    // No step has run yet, so these checks show that destroy itself takes the child out of its
    // parent and out of the lookups.
    EXPECT_EQ(parent.child_count(), 0u);
    EXPECT_EQ(engine::find("Kid"), nullptr);
    EXPECT_EQ(engine::find_path("P/Kid"), nullptr);
    EXPECT_TRUE(engine::find_all_with_tag("t").empty());
    EXPECT_FALSE(child.active_in_hierarchy());
    app.step(kDt);
    // After the step only P is left in the world.
    EXPECT_EQ(app.world().objects().size(), 1u);
}

TEST(Lifecycle, ExceptionInHookIsLoggedWithPathAndFrameGoesOn)
{
    struct Thrower : engine::Component {
        void update() override { throw std::runtime_error("boom"); }
    };
    Journal j;
    engine::App app;
    auto& root = engine::create_object("Canvas");
    auto& o = engine::create_object("Bad", &root);
    o.add_component<Thrower>();
    // Created after the throwing object, so its single update shows that the frame went on past
    // the exception.
    auto& after = engine::create_object("Good").add_component<HookRecorder>(j, "g");
    app.step(kDt);
    EXPECT_EQ(after.updates, 1);
    EXPECT_TRUE(app.log().contains(spdlog::level::err, "\"Canvas/Bad\": boom"));
}

TEST(Lifecycle, ParentingUnderADescendantIsRefused)
{
    engine::App app;
    auto& a = engine::create_object("A");
    auto& b = engine::create_object("B", &a);
    // Accepting this would make a cycle. The call leaves both parent links as they were and logs
    // one error.
    a.set_parent(&b);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
    EXPECT_EQ(app.log().count(spdlog::level::err), 1u);
}

TEST(Lifecycle, SetParentKeepsWorldPlacement)
{
    engine::App app;
    auto& a = engine::create_object("A");
    a.set_local_position({100, 50, 0});
    a.set_local_scale({2, 2, 1});
    a.set_local_rotation(90);
    auto& b = engine::create_object("B");
    b.set_local_position({10, 20, 3});
    // With true, the local values are recomputed to keep the world ones. The offset from A is
    // (-90, -30); turned back by 90° it is (-30, 90), and halved for the scale it gives a local
    // position of (-15, 45).
    b.set_parent(&a, true);
    auto w = b.world_position();
    EXPECT_NEAR(w.x, 10, 1e-3);
    EXPECT_NEAR(w.y, 20, 1e-3);
    EXPECT_NEAR(w.z, 3, 1e-3);
    EXPECT_NEAR(b.world_scale().x, 1, 1e-5);
    EXPECT_NEAR(b.world_rotation(), 0, 1e-5);
    // Child local (1, 0) under a 90° turn and scale 2 lands at (100, 52).
    auto& c = engine::create_object("C", &a);
    c.set_local_position({1, 0, 0});
    EXPECT_NEAR(c.world_position().x, 100, 1e-3);
    EXPECT_NEAR(c.world_position().y, 52, 1e-3);
}

TEST(Lifecycle, SiblingOrderAndLastSibling)
{
    engine::App app;
    auto& p = engine::create_object("P");
    auto& a = engine::create_object("a", &p);
    auto& b = engine::create_object("b", &p);
    auto& c = engine::create_object("c", &p);
    // The order goes from a, b, c to b, c, a.
    a.set_as_last_sibling();
    EXPECT_EQ(p.child(0), &b);
    EXPECT_EQ(p.child(2), &a);
    // Moving c to the front shifts the others back, giving c, b, a.
    c.set_sibling_index(0);
    EXPECT_EQ(c.sibling_index(), 0u);
    EXPECT_EQ(p.child(1), &b);
}

TEST(Lifecycle, FindFirstSkipsInactiveObjectsButNotDisabledComponents)
{
    Journal j;
    engine::App app;
    auto& hidden = engine::create_object("Hidden");
    hidden.add_component<HookRecorder>(j, "h");
    // The hidden recorder was added first, so a search that ignored the active state would return
    // it instead of s.
    hidden.set_active(false);
    auto& shown = engine::create_object("Shown");
    auto& s = shown.add_component<HookRecorder>(j, "s");
    s.set_enabled(false);
    EXPECT_EQ(engine::find_first<HookRecorder>(), &s);
    EXPECT_EQ(engine::find("Hidden"), nullptr);
    // A lookup by path reaches inactive objects, unlike find by name.
    EXPECT_EQ(engine::find_path("Hidden"), &hidden);
}

} // namespace
