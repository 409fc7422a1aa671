// ZUDestroyer: told by its template, it removes its object a second later.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Objects.h"
#include "engine/testing/TestHarness.h"
#include "weapons/ZUDestroyer.h"

namespace {

TEST(ZUDestroyerTest, RemovesItsObjectOneSecondAfterItIsTold)
{
    engine::testing::TestHarness h(engine::AppConfig{}, ZU_TEST_CONTENT_DIR);
    engine::Ref<engine::GameObject> fx;
    h.build([&] {
        auto& go = engine::create_object("fx");
        go.add_component<ZUDestroyer>();
        fx = &go;
    });
    h.step();
    h.advance(2.0);
    ASSERT_TRUE(fx.get()); // nothing happens until it is told
    EXPECT_TRUE(engine::send(fx.get(), "DestroyLater"));
    h.advance(0.9);
    EXPECT_TRUE(fx.get());
    h.advance(0.2);
    EXPECT_FALSE(fx.get());
}

} // namespace
