#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Objects.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRaycaster.h"
#include "UiTestSupport.h"

using engine::GameObject;
using engine::UIRaycaster;
using engine::Vec2;

namespace {

// A screen of overlapping pieces; every test asks what the top hit is.
//   Canvas (sort 0): Back (full screen image), A and B overlapping buttons (B later = on top),
//                    Hidden/Inner (inactive parent), Mask (clips) / Wide (wider than its mask),
//                    Disabled (button, not interactable), Deco (image, no raycast)
//   Overlay (sort 5, created first): Badge
class HitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        h.build([&] {
            auto& overlay = uitest::make_canvas("Overlay", 5);
            uitest::make_box(overlay, "Badge", {400, 800}, {100, 100}).add_component<engine::Image>();

            auto& canvas = uitest::make_canvas("Canvas", 0);
            auto& back = engine::create_object("Back", &canvas);
            back.rect().stretch();
            back.add_component<engine::Image>();
            uitest::make_button(canvas, "A", {0, 0}, {200, 200});
            uitest::make_button(canvas, "B", {100, 0}, {200, 200});
            auto& hidden = uitest::make_box(canvas, "Hidden", {0, 500}, {300, 300});
            uitest::make_button(hidden, "Inner", {0, 0}, {100, 100});
            hidden.set_active(false);
            auto& mask = uitest::make_box(canvas, "Mask", {0, -500}, {200, 200});
            mask.add_component<engine::RectMask>();
            uitest::make_box(mask, "Wide", {0, 0}, {600, 100}).add_component<engine::Text>();
            uitest::make_button(canvas, "Disabled", {-300, 0}, {100, 100}).set_interactable(false);
            auto& deco = uitest::make_box(canvas, "Deco", {-300, 0}, {300, 300});
            deco.add_component<engine::Image>().set_raycast_target(false);
        });
        h.step();
    }

    // Screen point for a position relative to the screen centre.
    static Vec2 at(float x, float y) { return {540 + x, 960 + y}; }

    std::string top_name(Vec2 p)
    {
        auto* g = UIRaycaster::raycast(p);
        return g ? g->game_object().name() : "";
    }

    engine::testing::TestHarness h;
};

TEST_F(HitTest, TopMostHitFollowsDrawOrder)
{
    struct Case {
        const char* what;
        Vec2 point;
        const char* top;
    };
    const std::vector<Case> cases = {
        {"only A there", at(-80, 0), "A"},
        {"A and B overlap: the later sibling wins", at(50, 0), "B"},
        {"max edge is out: B's right edge", at(200, 0), "Back"},
        {"min edge is in: B's left edge", at(0, 0), "B"},
        {"inactive parent hides its child", at(0, 500), "Back"},
        {"inside the mask", at(50, -500), "Wide"},
        {"outside the mask, though inside the wide text", at(250, -500), "Back"},
        {"a non-raycast graphic lets the one below take it", at(-300, 0), "Disabled"},
        {"a higher sort order lies on top, though made first", at(400, 800), "Badge"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(top_name(c.point), c.top) << c.what;
}

TEST_F(HitTest, ListsEveryHitTopFirst)
{
    auto hits = UIRaycaster::raycast_all(at(50, 0));
    std::vector<std::string> names;
    for (auto* g : hits)
        names.push_back(g->game_object().name());
    EXPECT_EQ(names, (std::vector<std::string>{"B", "A", "Back"}));
}

TEST_F(HitTest, TouchesClickOnlyTheButtonUnderThem)
{
    int a = 0, b = 0, disabled = 0, inner = 0;
    h.get<engine::Button>("Canvas/A")->on_click.add([&] { ++a; });
    h.get<engine::Button>("Canvas/B")->on_click.add([&] { ++b; });
    h.get<engine::Button>("Canvas/Disabled")->on_click.add([&] { ++disabled; });
    h.get<engine::Button>("Canvas/Hidden/Inner")->on_click.add([&] { ++inner; });

    EXPECT_TRUE(h.tap(at(50, 0)));
    EXPECT_EQ(b, 1);
    EXPECT_EQ(a, 0) << "the covered button must not fire";

    // A non-interactable button takes the press (nothing below fires) but does nothing.
    EXPECT_TRUE(h.tap(at(-300, 0)));
    EXPECT_EQ(disabled, 0);

    // The inactive child is not hit even where it would be.
    h.tap(at(0, 500));
    EXPECT_EQ(inner, 0);
    EXPECT_FALSE(h.click("Canvas/Hidden/Inner")) << "click by path also needs the object active";
    h.find("Canvas/Hidden")->set_active(true);
    EXPECT_TRUE(h.tap(at(0, 500)));
    EXPECT_EQ(inner, 1);
}

TEST_F(HitTest, PressAndReleaseMustLandOnTheSameButton)
{
    int a = 0, b = 0;
    h.get<engine::Button>("Canvas/A")->on_click.add([&] { ++a; });
    h.get<engine::Button>("Canvas/B")->on_click.add([&] { ++b; });
    auto& in = h.app().input();

    // Down on A, slide onto B, up: neither.
    in.touch_down(0, at(-80, 0));
    h.step();
    EXPECT_TRUE(h.get<engine::Button>("Canvas/A")->pressed());
    in.touch_move(0, at(150, 0));
    h.step();
    in.touch_up(0);
    h.step();
    EXPECT_EQ(a + b, 0);
    EXPECT_FALSE(h.get<engine::Button>("Canvas/A")->pressed()) << "the up reaches the pressed button";

    // Down on A, away and back, up on A: a click.
    in.touch_down(0, at(-80, 0));
    h.step();
    in.touch_move(0, at(150, 0));
    h.step();
    in.touch_move(0, at(-80, 10));
    h.step();
    in.touch_up(0);
    h.step();
    EXPECT_EQ(a, 1);

    // A cancelled touch never clicks.
    in.touch_down(0, at(-80, 0));
    h.step();
    in.touch_cancel(0);
    h.step();
    EXPECT_EQ(a, 1);
}

TEST_F(HitTest, ButtonTurnedNonInteractableBeforeTheReleaseDoesNotFire)
{
    int a = 0;
    auto* btn = h.get<engine::Button>("Canvas/A");
    btn->on_click.add([&] { ++a; });
    auto& in = h.app().input();
    in.touch_down(0, at(-80, 0));
    h.step();
    btn->set_interactable(false);
    in.touch_up(0);
    h.step();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(btn->current_tint(), engine::ColorBlock{}.disabled);
}

} // namespace
