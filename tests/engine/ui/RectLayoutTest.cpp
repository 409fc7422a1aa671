/*
 * Checks how anchors, offsets, pivots and scales turn into screen rectangles, in pixels from the
 * lower left corner with y going up. A table pairs a small tree with a formula for its expected
 * rectangle, and a parameterised test runs that table at two screen sizes. Separate tests cover
 * the helpers that move and resize a placed object, and a horizontal layout that positions its
 * children. Those two use the harness's default screen, whose centre is at x 540.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Objects.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectLayout.h"
#include "UiTestSupport.h"

using engine::GameObject;
using engine::Rect;
using engine::RectLayout;
using engine::Vec2;

namespace {

// One layout situation. The expectation is a function of the screen size, so the same case serves
// each resolution and a result tied to one size fails on the other.
struct RectCase {
    std::string name;
    // Builds below the canvas and returns the object to measure.
    std::function<GameObject*(GameObject& canvas)> build;
    // The expected screen rectangle for a screen of w x h pixels.
    std::function<Rect(float w, float h)> expect;
};

std::vector<RectCase> rect_cases()
{
    return {
        {"stretched fills the screen",
         [](GameObject& c) {
             auto& o = engine::create_object("Full", &c);
             o.rect().stretch();
             return &o;
         },
         [](float w, float h) { return Rect{0, 0, w, h}; }},
        {"stretched with insets",
         [](GameObject& c) {
             auto& o = engine::create_object("Inset", &c);
             o.rect().stretch();
             // Offsets are added to the anchored corners: the lower left one moves in with
             // positive values, the upper right one with negative values.
             o.rect().offset_min = {10, 20};
             o.rect().offset_max = {-30, -40};
             return &o;
         },
         [](float w, float h) { return Rect{10, 20, w - 30, h - 40}; }},
        {"anchored top-right with its pivot in the corner",
         [](GameObject& c) {
             auto& o = engine::create_object("Corner", &c);
             // The last argument is the pivot. With the pivot in the object's own top right
             // corner, that corner lands 50 px inside the screen's, and the size extends left and
             // down: w - 50 - 100 = w - 150 and h - 50 - 80 = h - 130.
             RectLayout::place(o, {1, 1}, {-50, -50}, {100, 80}, {1, 1});
             return &o;
         },
         [](float w, float h) { return Rect{w - 150, h - 130, w - 50, h - 50}; }},
        {"pivot bottom-left at the centre",
         [](GameObject& c) {
             auto& o = engine::create_object("Pivot", &c);
             RectLayout::place(o, {0.5f, 0.5f}, {0, 0}, {200, 100}, {0, 0});
             return &o;
         },
         [](float w, float h) { return Rect{w / 2, h / 2, w / 2 + 200, h / 2 + 100}; }},
        {"local position moves both edges",
         [](GameObject& c) {
             auto& o = engine::create_object("Moved", &c);
             RectLayout::place(o, {0.5f, 0.5f}, {0, 0}, {100, 100});
             // Added on top of the anchored place: the edges at -50 and +50 from the centre become
             // -20 and +80 across, -70 and +30 up.
             o.set_local_position({30, -20, 0});
             return &o;
         },
         [](float w, float h) { return Rect{w / 2 - 20, h / 2 - 70, w / 2 + 80, h / 2 + 30}; }},
        {"child of the bottom half, in 640-unit reference size",
         [](GameObject& c) {
             auto& half = engine::create_object("Half", &c);
             half.rect().stretch();
             // The parent ends at half the height, so the middle of the child lies at h / 4.
             half.rect().anchor_max = {1.0f, 0.5f};
             auto& o = engine::create_object("Ref", &half);
             // Worked out from the current screen when the case is built: 168.75 px at a width of
             // 1080, 112.5 px at 720. The harness must therefore have its size before the build
             // runs.
             float s = RectLayout::ref(100);
             RectLayout::place(o, {0.5f, 0.5f}, {0, 0}, {s, s});
             return &o;
         },
         [](float w, float h) {
             float s = 100 * w / 640;
             return Rect{w / 2 - s / 2, h / 4 - s / 2, w / 2 + s / 2, h / 4 + s / 2};
         }},
        {"parent scale about its pivot reaches the child",
         [](GameObject& c) {
             auto& p = engine::create_object("Scaled", &c);
             RectLayout::place(p, {0.5f, 0.5f}, {0, 0}, {400, 400});
             // The 400 px parent shrinks to 200 px around its centre. The child's inset of 200 is
             // in the parent's unscaled units, so it leaves the upper 200, drawn as 100 px.
             p.set_local_scale({0.5f, 0.5f, 1});
             auto& o = engine::create_object("Inner", &p);
             o.rect().stretch();
             o.rect().offset_min = {0, 200}; // top half of the parent
             return &o;
         },
         [](float w, float h) { return Rect{w / 2 - 100, h / 2, w / 2 + 100, h / 2 + 100}; }},
        {"own scale about an off-centre pivot",
         [](GameObject& c) {
             auto& o = engine::create_object("Grow", &c);
             // The pivot is the lower left corner, so that corner stays at 100, 100 under the
             // scale, and the far one goes to 100 + 100 * 2 = 300 and 100 + 50 * 3 = 250.
             RectLayout::place(o, {0, 0}, {100, 100}, {100, 50}, {0, 0});
             o.set_local_scale({2, 3, 1});
             return &o;
         },
         [](float, float) { return Rect{100, 100, 300, 250}; }},
    };
}

class RectResolution : public ::testing::TestWithParam<Vec2> {};

TEST_P(RectResolution, ResolvesAgainstParentAndScreen)
{
    Vec2 screen = GetParam();
    // The size is read from the config when the harness is made, so it has to be filled in first.
    engine::AppConfig cfg;
    cfg.screen_width = static_cast<int>(screen.x);
    cfg.screen_height = static_cast<int>(screen.y);
    engine::testing::TestHarness h(cfg);
    for (const RectCase& c : rect_cases()) {
        GameObject* canvas = nullptr;
        GameObject* target = nullptr;
        // The target's pointer is taken out of the build and belongs to the canvas's tree; it is
        // valid until the destroy at the end of the loop.
        h.build([&] {
            canvas = &uitest::make_canvas();
            target = c.build(*canvas);
        });
        ASSERT_NE(target, nullptr) << c.name;
        Rect got = RectLayout::screen_rect(*target);
        Rect want = c.expect(screen.x, screen.y);
        EXPECT_FLOAT_EQ(got.x0, want.x0) << c.name;
        EXPECT_FLOAT_EQ(got.y0, want.y0) << c.name;
        EXPECT_FLOAT_EQ(got.x1, want.x1) << c.name;
        EXPECT_FLOAT_EQ(got.y1, want.y1) << c.name;
        // The cases share one harness. Removing the canvas takes the target with it, and the step
        // lets the removal finish before the next case builds a canvas.
        engine::destroy(canvas);
        h.step();
    }
}

INSTANTIATE_TEST_SUITE_P(TwoScreens, RectResolution, ::testing::Values(Vec2{1080, 1920}, Vec2{720, 1280}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores. The cast
                             // to int matters because to_string on a float gives "1080.000000",
                             // whose dot is not allowed.
                             return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                    std::to_string(static_cast<int>(info.param.y));
                         });

TEST(RectLayoutHelpers, AnchoredPositionAndSizeDeltaKeepEachOther)
{
    engine::testing::TestHarness h;
    auto& canvas = uitest::make_canvas();
    auto& o = engine::create_object("Box", &canvas);
    // The pivot is a quarter of the way across, so a mix-up of pivot and centre shows in the
    // numbers, which a pivot in the middle would hide.
    RectLayout::place(o, {0.5f, 0.5f}, {40, 60}, {100, 50}, {0.25f, 0.5f});
    EXPECT_FLOAT_EQ(RectLayout::anchored_position(o).x, 40);
    EXPECT_FLOAT_EQ(RectLayout::anchored_position(o).y, 60);

    // Resizing works around the pivot: the anchored position stays 40, and the left edge moves
    // from 580 - 25 to 580 - 50.
    RectLayout::set_size_delta(o, {200, 10});
    EXPECT_FLOAT_EQ(RectLayout::anchored_position(o).x, 40);
    EXPECT_FLOAT_EQ(RectLayout::size(o).x, 200);

    RectLayout::set_anchored_position(o, {0, 0});
    EXPECT_FLOAT_EQ(RectLayout::size(o).x, 200);
    EXPECT_FLOAT_EQ(RectLayout::size(o).y, 10);
    // The pivot (a quarter across) now sits on the screen centre.
    EXPECT_FLOAT_EQ(RectLayout::screen_rect(o).x0, 540 - 50);
}

} // namespace

namespace {

// A row of an icon and a label: preferred widths decide the places, the row
// is centred, an inactive child takes no room, and a new width re-lays it.
TEST(HorizontalLayout, PlacesChildrenByPreferredWidthCentred)
{
    engine::testing::TestHarness h;
    auto& canvas = uitest::make_canvas();
    auto& row = uitest::make_box(canvas, "Row", {0, 0}, {300, 40});
    auto& layout = row.add_component<engine::HorizontalLayout>();
    auto& icon = uitest::make_box(row, "Icon", {0, 0}, {10, 10});
    auto& iconSize = icon.add_component<engine::LayoutElement>();
    auto& hidden = uitest::make_box(row, "Hidden", {0, 0}, {50, 10});
    // Neither its 50 px nor a gap for it may count. With one more gap the total would be 108
    // instead of 104.
    hidden.set_active(false);
    // Has no LayoutElement, so its own size, 70 x 30, serves as the preferred one.
    auto& text = uitest::make_box(row, "Text", {0, 0}, {70, 30});
    layout.set_spacing(4);
    iconSize.set_preferred_width(30);
    iconSize.set_preferred_height(20);

    // Row spans x 390..690 on the 1080-wide screen; 30 + 4 + 70 = 104 wide.
    const Rect r = RectLayout::screen_rect(row);
    // Spare room is split evenly: (300 - 104) / 2 = 98, so the icon starts at x 488. No step is
    // run first; the rectangles must be up to date as soon as they are read.
    const float left = r.x0 + (300 - 104) / 2.0f;
    EXPECT_FLOAT_EQ(RectLayout::screen_rect(icon).x0, left);
    EXPECT_FLOAT_EQ(RectLayout::screen_rect(icon).x1, left + 30);
    EXPECT_FLOAT_EQ(RectLayout::screen_rect(icon).height(), 20);
    // Centred upwards as well: (40 - 20) / 2 = 10.
    EXPECT_FLOAT_EQ(RectLayout::screen_rect(icon).y0, r.y0 + 10);
    EXPECT_FLOAT_EQ(RectLayout::screen_rect(text).x0, left + 34);
    EXPECT_FLOAT_EQ(RectLayout::screen_rect(text).width(), 70);
    EXPECT_FLOAT_EQ(RectLayout::screen_rect(text).height(), 30);

    // The total grows to 60 + 4 + 70 = 134 and the margin shrinks to 83 on each side, so the icon
    // moves left to 473 and the text ends at 607.
    iconSize.set_preferred_width(60);
    EXPECT_FLOAT_EQ(RectLayout::screen_rect(icon).x0, r.x0 + (300 - 134) / 2.0f);
    EXPECT_FLOAT_EQ(RectLayout::screen_rect(text).x1, r.x1 - (300 - 134) / 2.0f);
}

} // namespace
