/*
 * Checks the mapping between screen pixels and world units for a camera with a partial viewport,
 * and the order in which sprites are drawn. Both Camera::main() and draw_order() search the live
 * objects and pass over inactive ones.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Objects.h"
#include "engine/anim/Camera.h"
#include "engine/anim/SpriteRenderer.h"
#include "engine/testing/TestHarness.h"

namespace {

TEST(CameraTest, ProjectionRoundTripsAndMapsTheViewportCentreToThePosition)
{
    engine::testing::TestHarness h; // 1080 x 1920
    auto& o = engine::create_object("Camera_main");
    o.set_tag(engine::Camera::kMainTag);
    o.set_local_position({300, -40, -500});
    auto& cam = o.add_component<engine::Camera>();
    cam.set_orthographic_size(432); // the top 0.45 of the screen shows 864 world units
    // The viewport spans y from 0.55 to 1, that is pixels 1056 to 1920 with y pointing up. Its 864
    // pixels match twice the orthographic size of 432, which is half the visible height.
    cam.set_viewport({0.0f, 0.55f, 1.0f, 1.0f});
    EXPECT_EQ(engine::Camera::main(), &cam);

    engine::Vec2 centre = cam.viewport_pixels().centre(); // (540, 1488)
    engine::Vec2 w = cam.screen_to_world(centre);
    EXPECT_FLOAT_EQ(w.x, 300);
    EXPECT_FLOAT_EQ(w.y, -40);
    // 864 px of viewport height cover 864 world units: one unit per pixel.
    engine::Vec2 right = cam.screen_to_world({centre.x + 100, centre.y + 10});
    EXPECT_FLOAT_EQ(right.x, 400);
    EXPECT_FLOAT_EQ(right.y, -30);
    // The corners of the viewport and a fractional pixel must survive the trip to world space and
    // back.
    for (engine::Vec2 p : {engine::Vec2{0, 1056}, engine::Vec2{1079, 1919}, engine::Vec2{17.5f, 1200}}) {
        engine::Vec2 back = cam.world_to_screen(cam.screen_to_world(p));
        EXPECT_NEAR(back.x, p.x, 1e-3);
        EXPECT_NEAR(back.y, p.y, 1e-3);
    }
    o.set_active(false);
    // The tag alone is not enough; an inactive camera is not the main one.
    EXPECT_EQ(engine::Camera::main(), nullptr);
}

TEST(SpriteRendererTest, DrawsFarToNearAndTiesInCreationOrder)
{
    engine::testing::TestHarness h;
    auto add = [](const char* name, float z) {
        auto& o = engine::create_object(name);
        o.set_local_position({0, 0, z});
        o.add_component<engine::SpriteRenderer>().set_sprite(name);
    };
    add("near", 1.0f);
    add("far", 500.0f);
    add("tieA", 10.0f);
    add("tieB", 10.0f);
    add("hidden", 20.0f);
    // Its z of 20 would place it between "far" and "tieA", so a missing filter would show in the
    // order.
    engine::find_path("hidden")->set_active(false);
    std::vector<std::string> order;
    for (auto* s : engine::SpriteRenderer::draw_order())
        order.push_back(s->sprite());
    EXPECT_EQ(order, (std::vector<std::string>{"far", "tieA", "tieB", "near"}));
}

} // namespace
