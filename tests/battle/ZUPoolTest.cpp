/*
 * Checks four ways of keeping used objects for reuse: one stack, a stack per index, a stack per
 * resource path, and a store that moves objects out of view. Objects are created under a common
 * root, returned and taken again, and the cases compare count, order and active state. Two rules
 * run through the stack cases: an element is held at most once, and a destroyed one is not handed
 * out. Who activates a taken object differs: the two script pools leave it to the caller, while
 * the path controller and the object store do it themselves.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/ZUPoolController.h"
#include "battle/ZUPoolObject.h"
#include "battle/ZUPoolScript.h"
#include "battle/ZUPoolsScript.h"
#include "engine/Objects.h"
#include "engine/ResourceRegistry.h"
#include "engine/testing/TestHarness.h"

namespace {

// An empty component, since the pools under test handle elements by identity alone.
class Shot : public engine::Component {};

class PoolTest : public ::testing::Test {
protected:
    PoolTest()
    {
        // The one path with a maker. The cases on unknown paths rely on every other path having
        // none.
        h.app().resources().add("fx/spark", [](engine::GameObject* parent) {
            return &engine::create_object("spark", parent);
        });
        h.build([this] { root = &engine::create_object("Battle"); });
        h.step();
    }
    Shot* MakeShot(const char* name)
    {
        return &engine::create_object(name, root).add_component<Shot>();
    }

    engine::testing::TestHarness h;
    // Parent of the objects the cases make; set while the harness builds the scene in the
    // constructor.
    engine::GameObject* root = nullptr;
};

TEST_F(PoolTest, PoolScriptIsLastInFirstOutAndHandsOutInactive)
{
    ZUPoolScript<Shot> pool;
    EXPECT_EQ(pool.GetCount(), 0);
    pool.Clear(); // never used: nothing to do
    Shot* a = MakeShot("a");
    Shot* b = MakeShot("b");
    Shot* c = MakeShot("c");
    for (Shot* s : {a, b, c})
        pool.TrashItem(&s->game_object(), s);
    EXPECT_FALSE(a->game_object().active_self()) << "returning deactivates";
    EXPECT_EQ(pool.GetCount(), 3);
    // A braced list is evaluated from left to right, so the three takes happen in the written
    // order.
    std::vector<Shot*> taken = {pool.ReuseItem(), pool.ReuseItem(), pool.ReuseItem()};
    EXPECT_EQ(taken, (std::vector<Shot*>{c, b, a}));
    EXPECT_FALSE(c->game_object().active_self()) << "the caller activates";
    EXPECT_EQ(pool.ReuseItem(), nullptr) << "empty: the owner refills";
}

TEST_F(PoolTest, DoubleReturnsAreIgnoredSoNoElementIsHandedOutTwice)
{
    ZUPoolScript<Shot> pool;
    ZUPoolsScript<Shot> pools;
    Shot* a = MakeShot("a");
    // Filling and returning share the same check for duplicates, so the return on the next line is
    // ignored and the count stays 1.
    pool.AddItemsToPool(&a->game_object(), a);
    pool.TrashItem(&a->game_object(), a);
    EXPECT_EQ(pool.GetCount(), 1);
    EXPECT_EQ(pool.ReuseItem(), a);
    EXPECT_EQ(pool.ReuseItem(), nullptr);
    // Taken out, it may come back once more.
    pool.TrashItem(&a->game_object(), a);
    EXPECT_EQ(pool.GetCount(), 1);

    // The same rule for a pool with indexes, here within index 4.
    pools.TrashItem(&a->game_object(), a, 4);
    pools.TrashItem(&a->game_object(), a, 4);
    EXPECT_EQ(pools.GetCount(4), 1);
    EXPECT_EQ(pools.ReuseItem(4), a);
    EXPECT_EQ(pools.ReuseItem(4), nullptr);
}

TEST_F(PoolTest, PoolsScriptKeepsIndexesApart)
{
    ZUPoolsScript<Shot> pools;
    EXPECT_EQ(pools.ReuseItem(7), nullptr);
    EXPECT_TRUE(pools.HasIndex(7)) << "a take opens the index's stack";
    EXPECT_EQ(pools.GetCount(7), 0);
    Shot* a = MakeShot("a");
    Shot* b = MakeShot("b");
    pools.AddItemsToPool(&a->game_object(), a, 3);
    pools.AddItemsToPool(&b->game_object(), b, 3);
    // Index 7 stays empty although index 3 holds two elements; falling back to another index would
    // hand out the wrong kind.
    EXPECT_EQ(pools.ReuseItem(7), nullptr) << "index 3's elements never serve index 7";
    EXPECT_EQ(pools.GetCount(3), 2);
    EXPECT_EQ(pools.ReuseItem(3), b);
    EXPECT_EQ(pools.GetCount(99), 0);
    EXPECT_EQ(pools.GetHCode(99), 0);
}

TEST_F(PoolTest, ElementsDestroyedWhilePooledAreNeverHandedOut)
{
    ZUPoolScript<Shot> pool;
    Shot* a = MakeShot("a");
    Shot* b = MakeShot("b");
    pool.AddItemsToPool(&a->game_object(), a);
    pool.AddItemsToPool(&b->game_object(), b);
    // b lies on top of the stack and would be the next one taken. The count has to drop at once,
    // and the take has to pass over it to a.
    engine::destroy(&b->game_object());
    EXPECT_EQ(pool.GetCount(), 1);
    EXPECT_EQ(pool.ReuseItem(), a);
    EXPECT_EQ(pool.ReuseItem(), nullptr);
}

TEST_F(PoolTest, PoolControllerMakesTakesAndReturnsByPath)
{
    ZUPoolController* pc = nullptr;
    h.build([&] { pc = &engine::create_object("ServantPoolController", root).add_component<ZUPoolController>(); });
    pc->AddItemsToPool("fx/spark", 3);
    std::vector<engine::GameObject*> items = pc->GetAllItemByName("fx/spark");
    ASSERT_EQ(items.size(), 3u);
    for (auto* go : items)
        EXPECT_FALSE(go->active_self());
    engine::GameObject* go = pc->ReuseItem("fx/spark");
    // The list runs from the bottom of the stack to the top, so its last entry is the one taken
    // first.
    ASSERT_EQ(go, items.back());
    EXPECT_TRUE(go->active_self()) << "the controller activates what it hands out";
    pc->TrashItem("fx/spark", go);
    pc->TrashItem("fx/spark", go);
    EXPECT_EQ(pc->GetAllItemByName("fx/spark").size(), 3u) << "a double return is ignored";
    EXPECT_FALSE(go->active_self());
}

TEST_F(PoolTest, PoolControllerUnknownPaths)
{
    ZUPoolController* pc = nullptr;
    h.build([&] { pc = &engine::create_object("ServantPoolController", root).add_component<ZUPoolController>(); });
    EXPECT_EQ(pc->ReuseItem("fx/never"), nullptr);
    EXPECT_TRUE(pc->GetAllItemByName("fx/never").empty());
    engine::GameObject* stray = &engine::create_object("stray", root);
    // The return does not open the path. The object is still deactivated, so it does not stay
    // visible in the scene, and the log names the path.
    pc->TrashItem("fx/never", stray);
    EXPECT_TRUE(h.log_contains("aPool == null, name : fx/never"));
    EXPECT_FALSE(stray->active_self());
    EXPECT_EQ(pc->ReuseItem("fx/never"), nullptr) << "kept in no pool";
    // A template that is not registered opens the path but makes nothing.
    pc->AddItemsToPool("fx/missing", 2);
    EXPECT_EQ(pc->ReuseItem("fx/missing"), nullptr);
}

TEST_F(PoolTest, PoolObjectParksReturnedObjectsOutOfView)
{
    ZUPoolObject pool;
    engine::GameObject* go = &engine::create_object("rock", root);
    go->set_world_position({5, 6, 7});
    pool.TrashItem(go);
    // Unlike the other pools, this one leaves a returned object active and hides it by moving it
    // to z = 1000.
    EXPECT_TRUE(go->active_self());
    EXPECT_EQ(go->world_position(), (engine::Vec3{0, 0, 1000}));
    // Switched off by hand to show that the take activates the object whatever its state.
    go->set_active(false);
    EXPECT_EQ(pool.ReuseItem(), go);
    EXPECT_TRUE(go->active_self());
    EXPECT_EQ(pool.ReuseItem(), nullptr);
}

} // namespace
