/*
 * Drives an engine app frame by frame to check scene switches and the building of object trees
 * from registered paths. Loading a scene only records a request; the next step() tears the old
 * scene down and runs the new scene's builder. HookRecorder components write their hook calls to a
 * shared Journal, so whole call sequences can be compared. Objects handed to keep_across_loads()
 * outlive the switch.
 */
#include <gtest/gtest.h>

#include "HookRecorder.h"
#include "engine/SceneManager.h"

using enginetest::HookRecorder;
using enginetest::Journal;

namespace {

TEST(Scenes, LoadTakesEffectAtTheNextFrameAndKeepsPersistentObjects)
{
    Journal j;
    engine::App app;
    app.scenes().add(0, "First", [&j] {
        engine::create_object("FirstRoot").add_component<HookRecorder>(j, "first");
    });
    app.scenes().add(1, "UI10", [&j] {
        auto& root = engine::create_object("MainRoot");
        root.add_component<HookRecorder>(j, "main");
        engine::create_object("Child", &root).add_component<HookRecorder>(j, "child");
    });
    ASSERT_TRUE(app.scenes().load(0));
    EXPECT_EQ(engine::find("FirstRoot"), nullptr); // not before the frame boundary
    app.step(1.0 / 60);
    ASSERT_NE(engine::find("FirstRoot"), nullptr);
    EXPECT_EQ(app.scenes().active_name(), "First");

    auto& kept = engine::create_object("Kept");
    kept.add_component<HookRecorder>(j, "kept");
    engine::keep_across_loads(&kept);
    app.step(1.0 / 60);

    // Drop the hook calls made so far, so that the comparison below covers only the frame of the
    // switch.
    j.clear();
    app.scenes().load("UI10");
    EXPECT_EQ(app.scenes().active_index(), 0);
    app.step(1.0 / 60);
    EXPECT_EQ(app.scenes().active_index(), 1);
    EXPECT_EQ(engine::find("FirstRoot"), nullptr);
    EXPECT_NE(engine::find_path("MainRoot/Child"), nullptr);
    EXPECT_EQ(engine::find("Kept"), &kept);
    // Old scene torn down first, the new one builds, awakes and starts in the same frame.
    Journal expected{"first:disable", "first:destroy", "main:awake", "main:enable", "child:awake",
                     "child:enable", "main:start", "child:start", "kept:update", "main:update", "child:update"};
    // Kept logs nothing but its update: it is carried over without a second awake, enable or
    // start, and it updates ahead of the newer objects.
    EXPECT_EQ(j, expected);
}

TEST(Scenes, KeepingAChildMovesItToTheRoot)
{
    engine::App app;
    app.scenes().add(0, "S", [] {});
    auto& p = engine::create_object("P");
    p.set_local_position({10, 0, 0});
    auto& c = engine::create_object("C", &p);
    // C stands at world x 10 only through its parent. Detaching has to carry the world position
    // over, or C would jump from 10 to 0.
    engine::keep_across_loads(&c);
    EXPECT_EQ(c.parent(), nullptr);
    EXPECT_FLOAT_EQ(c.world_position().x, 10);
    EXPECT_TRUE(app.log().contains(spdlog::level::warn, "not a root"));
    app.scenes().load(0);
    app.step(1.0 / 60);
    EXPECT_EQ(engine::find("P"), nullptr);
    EXPECT_EQ(engine::find("C"), &c);
}

TEST(Scenes, UnknownSceneLogsAndChangesNothing)
{
    engine::App app;
    app.scenes().add(0, "S", [] { engine::create_object("X"); });
    app.scenes().load(0);
    app.step(1.0 / 60);
    EXPECT_FALSE(app.scenes().load("Nope"));
    EXPECT_FALSE(app.scenes().load(7));
    app.step(1.0 / 60);
    EXPECT_EQ(app.scenes().active_index(), 0);
    EXPECT_NE(engine::find("X"), nullptr);
    // One error for each refused load: the unknown name and the unknown index 7.
    EXPECT_EQ(app.log().count(spdlog::level::err), 2u);
}

TEST(Scenes, SecondRequestInAFrameReplacesTheFirst)
{
    engine::App app;
    int built_a = 0;
    app.scenes().add(0, "A", [&] { ++built_a; });
    app.scenes().add(1, "B", [] {});
    app.scenes().load(0);
    app.scenes().load(1);
    app.step(1.0 / 60);
    // A's builder never ran, because the later request replaced the pending one before the frame
    // boundary.
    EXPECT_EQ(built_a, 0);
    EXPECT_EQ(app.scenes().active_name(), "B");
}

TEST(Resources, InstantiateBuildsTheTreeBeforeHooksAndMissingPathsLog)
{
    Journal j;
    engine::App app;
    app.resources().add("UI/Popup/Common", [&j](engine::GameObject* parent) {
        auto& root = engine::create_object("Common", parent);
        // The callback is assigned after add_component() has returned and still runs, so awake is
        // held back until the builder has returned its finished tree.
        root.add_component<HookRecorder>(j, "root").on_awake_do = [&j](HookRecorder& self) {
            // Children exist in awake.
            j.push_back(self.game_object().find_child("BtnOk") ? "child-present" : "child-missing");
        };
        engine::create_object("BtnOk", &root);
        return &root;
    });
    auto& canvas = engine::create_object("Canvas");
    auto* popup = app.resources().instantiate("UI/Popup/Common", &canvas, engine::Vec3{5, 6, 0});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(engine::find_path("Canvas/Common/BtnOk")->name(), "BtnOk");
    EXPECT_FLOAT_EQ(popup->local_position().x, 5);
    EXPECT_EQ(j, (Journal{"root:awake", "child-present", "root:enable"}));

    EXPECT_EQ(app.resources().instantiate("UI/Popup/Missing"), nullptr);
    EXPECT_TRUE(app.log().contains(spdlog::level::err, "\"UI/Popup/Missing\""));
    // Malformed paths, such as ones that climb upwards, start at the root or use backslashes, give
    // null just as an unregistered path does.
    for (const char* bad : {"../etc/passwd", "/abs", "a//b", "a/./b", "a\\b", ""})
        EXPECT_EQ(app.resources().load(bad), nullptr) << bad;
}

} // namespace
