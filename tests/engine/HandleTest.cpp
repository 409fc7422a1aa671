/*
 * Checks when a Ref stops resolving: at the destroy call itself for an object, its component and
 * its subtree, after its slot is reused, and once the App it came from is gone. Each test keeps an
 * App in scope, makes objects through the free functions and takes Refs before anything is
 * destroyed. A frame is stepped only where the state after it matters.
 */
#include <gtest/gtest.h>

#include "HookRecorder.h"

namespace {

struct Marker : engine::Component {};

TEST(Handles, ReadEmptyFromTheMomentOfDestroy)
{
    engine::App app;
    auto& o = engine::create_object("A");
    auto& m = o.add_component<Marker>();
    engine::Ref<engine::GameObject> ro = &o;
    engine::Ref<Marker> rm = &m;
    engine::Ref<engine::Component> base = rm;
    ASSERT_TRUE(ro && rm && base);

    engine::destroy(&m);
    EXPECT_FALSE(rm);
    EXPECT_FALSE(base);
    EXPECT_TRUE(ro);
    EXPECT_EQ(o.get<Marker>(), nullptr);

    engine::destroy(&o);
    EXPECT_FALSE(ro);
    app.step(1.0 / 60);
    EXPECT_FALSE(ro);
}

TEST(Handles, DestroyingAParentEmptiesTheWholeSubtree)
{
    engine::App app;
    auto& p = engine::create_object("P");
    auto& c = engine::create_object("C", &p);
    auto& m = c.add_component<Marker>();
    engine::Ref<engine::GameObject> rc = &c;
    engine::Ref<Marker> rm = &m;
    engine::destroy(&p);
    EXPECT_FALSE(rc);
    EXPECT_FALSE(rm);
}

TEST(Handles, AReusedSlotDoesNotReviveAnOldHandle)
{
    engine::App app;
    engine::Ref<engine::GameObject> old = &engine::create_object("Old");
    engine::destroy(old.get());
    // A frame runs between the destroy and the next create, since the index check below relies on
    // the slot being free again.
    app.step(1.0 / 60);
    // The freed slot is taken by the next object.
    auto& fresh = engine::create_object("New");
    engine::Ref<engine::GameObject> now = &fresh;
    EXPECT_EQ(now.id().index, old.id().index);
    EXPECT_FALSE(old);
    EXPECT_TRUE(now);
    // Equal indices but unequal handles: the comparison takes in more than the slot index.
    EXPECT_FALSE(old == now);
}

TEST(Handles, ReadEmptyAfterTheAppIsTornDown)
{
    engine::Ref<engine::GameObject> kept;
    {
        engine::App first;
        kept = &engine::create_object("A");
        ASSERT_TRUE(kept);
    }
    EXPECT_FALSE(kept);
    engine::App second;
    engine::create_object("B");
    EXPECT_FALSE(kept); // same slot index in a new world, other world id
}

TEST(Handles, CheckedDowncast)
{
    engine::App app;
    auto& m = engine::create_object("A").add_component<Marker>();
    engine::Ref<engine::Component> base = &m;
    EXPECT_EQ(engine::ref_cast<Marker>(base).get(), &m);
    // The object is a Marker, so asking for a sibling component type yields an empty Ref.
    EXPECT_FALSE(engine::ref_cast<enginetest::HookRecorder>(base));
}

} // namespace
