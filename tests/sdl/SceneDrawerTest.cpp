/*
 * Builds small scenes, draws them into a 240 x 320 frame and compares single pixels and pixel
 * counts with the expected colours. Each test makes its objects inside h.build, calls frame() and
 * reads the capture with at_engine, where y grows upwards from the bottom edge. A capture does not
 * follow later changes, so a test that alters the scene must draw again before it looks. UI tests
 * place boxes on a canvas, while the battle world tests add a camera and sprites and work out
 * screen positions through its projection. Texts are checked through the drawer's list of what it
 * wrote, not by their pixels.
 */
#include "DrawingSupport.h"

#include "engine/anim/Camera.h"
#include "engine/anim/PlaceholderLook.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SpriteRenderer.h"
#include "engine/sdl/PlaceholderStyle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using engine::Color;
using engine::Image;
using engine::sdl::PlaceholderStyle;
using sdltest::near;

namespace {

// One full channel each, so a pixel of one colour cannot pass for another within the tolerance of
// near.
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

} // namespace

class SceneDrawerTest : public sdltest::DrawingTest {};

TEST_F(SceneDrawerTest, ImagesDrawTheirTintOrANamedPlaceholder)
{
    h.build([&] {
        auto& c = make_canvas();
        // A box is given by its centre and size: this one covers 20 to 60 on both axes.
        box(c, "Plain", {40, 40}, {40, 40}).add_component<Image>().set_color(kBlue);
        // A sprite of no icon family: the rounded placeholder in its colour.
        auto& sprite = box(c, "Sprite", {150, 40}, {60, 12}).add_component<Image>();
        sprite.set_sprite("ui/banner");
        auto& tinted = box(c, "Tinted", {150, 100}, {60, 12}).add_component<Image>();
        tinted.set_sprite("ui/banner");
        // The tint multiplies the placeholder's colour channel by channel, so half grey halves
        // each one.
        tinted.set_color({0.5f, 0.5f, 0.5f, 1.0f});
        box(c, "Hidden", {40, 120}, {40, 40}).add_component<Image>().set_color(kRed.with_alpha(0.0f));
    });
    auto f = frame();
    EXPECT_TRUE(near(f.at_engine(40, 40), kBlue));
    // The expected colour comes from the same function for the same sprite name, so the test does
    // not depend on a particular palette.
    Color banner = PlaceholderStyle::color_for("ui/banner");
    EXPECT_TRUE(near(f.at_engine(150, 40), banner));
    EXPECT_TRUE(near(f.at_engine(150, 100), {banner.r * 0.5f, banner.g * 0.5f, banner.b * 0.5f, 1}));
    // The area is exactly the hidden image's box: centre (40, 120), 40 pixels each way.
    EXPECT_EQ(sdltest::lit(f, 20, 100, 60, 140), 0) << "alpha 0 draws nothing";
    // Rounded corners: the very corner pixel of the placeholder stays background.
    EXPECT_TRUE(sdltest::dark(f.at_engine(120, 34)));
}

TEST_F(SceneDrawerTest, LaterSiblingsAndHigherSortOrdersLieOnTop)
{
    h.build([&] {
        auto& top = make_canvas(5); // made first, but sorts above
        box(top, "Overlay", {200, 200}, {30, 30}).add_component<Image>().set_color(kGreen);
        auto& c = make_canvas(0);
        box(c, "Under", {50, 50}, {40, 40}).add_component<Image>().set_color(kRed);
        box(c, "Over", {60, 60}, {40, 40}).add_component<Image>().set_color(kBlue);
        box(c, "Behind", {200, 200}, {60, 60}).add_component<Image>().set_color(kRed);
    });
    auto f = frame();
    // "Under" covers 30 to 70 and "Over" 40 to 80, so (35, 35) belongs to "Under" alone and (55,
    // 55) to both.
    EXPECT_TRUE(near(f.at_engine(35, 35), kRed));
    EXPECT_TRUE(near(f.at_engine(55, 55), kBlue));
    EXPECT_TRUE(near(f.at_engine(200, 200), kGreen));
    // "Behind" starts at 170 and the overlay only at 185, so this point shows that the lower
    // canvas was drawn at all.
    EXPECT_TRUE(near(f.at_engine(178, 178), kRed));

    // Making a sibling last brings it to the front.
    h.find("Canvas/Under")->set_as_last_sibling();
    f = frame();
    EXPECT_TRUE(near(f.at_engine(55, 55), kRed));
}

TEST_F(SceneDrawerTest, InactiveObjectsAndDisabledImagesAreNotDrawn)
{
    h.build([&] {
        auto& c = make_canvas();
        auto& parent = box(c, "Parent", {60, 60}, {80, 80});
        box(parent, "Child", {40, 40}, {20, 20}).add_component<Image>().set_color(kRed);
        box(c, "Off", {180, 60}, {20, 20}).add_component<Image>().set_color(kRed);
    });
    // Only the parent is switched off; the child keeps its own active flag and must vanish with
    // it.
    h.find("Canvas/Parent")->set_active(false);
    // Here the object stays active and just its image component is disabled.
    h.find("Canvas/Off")->get<Image>()->set_enabled(false);
    auto f = frame();
    // Counts over the whole screen, so a stray pixel anywhere fails the test.
    EXPECT_EQ(sdltest::lit(f, 0, 0, 240, 320), 0);
}

TEST_F(SceneDrawerTest, RectMaskClipsEverythingBelowIt)
{
    h.build([&] {
        auto& c = make_canvas();
        // The mask covers 40 to 80 on both axes. Children are placed from its lower left corner,
        // so {20, 20} below is its centre and the content reaches from 20 to 100.
        auto& view = box(c, "View", {60, 60}, {40, 40});
        view.add_component<engine::RectMask>();
        // Twice the mask's size, centred on it.
        box(view, "Content", {20, 20}, {80, 80}).add_component<Image>().set_color(kGreen);
    });
    auto f = frame();
    EXPECT_TRUE(near(f.at_engine(60, 60), kGreen));
    EXPECT_TRUE(near(f.at_engine(41, 41), kGreen));
    EXPECT_TRUE(sdltest::dark(f.at_engine(38, 60)));
    EXPECT_TRUE(sdltest::dark(f.at_engine(60, 82)));
    // The exact count proves both sides at once: the mask's 1600 pixels are filled and none of the
    // content's other pixels leak out.
    EXPECT_EQ(sdltest::lit(f, 0, 0, 240, 320), 40 * 40);
}

TEST_F(SceneDrawerTest, WrittenTextsAreCutToWhatTheirMaskShows)
{
    h.build([&] {
        auto& c = make_canvas();
        auto& view = box(c, "View", {60, 60}, {40, 40});
        view.add_component<engine::RectMask>();
        // Half inside the mask, and one wholly below it.
        box(view, "Half", {20, 40}, {40, 40}).add_component<engine::Text>().set_text("half");
        // Its centre lies 60 below the mask's lower edge at 40, so it spans -40 to 0 and shares
        // nothing with the mask.
        box(view, "Hidden", {20, -60}, {40, 40}).add_component<engine::Text>().set_text("hidden");
        box(c, "Free", {200, 200}, {20, 20}).add_component<engine::Text>().set_text("free");
    });
    // The picture itself is not needed; drawing is what fills the list of written texts.
    frame();
    const auto& written = canvas.drawer().written();
    // A text that is wholly masked gets no entry, which leaves two of the three.
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0].text, "half");
    EXPECT_FLOAT_EQ(written[0].w, 40.0f);
    // The text spans y 60 to 100 and the mask ends at 80, so 20 of its 40 rows remain.
    EXPECT_FLOAT_EQ(written[0].h, 20.0f);
    // Renderer rows run down from the top: the visible half starts at the mask's top edge.
    EXPECT_FLOAT_EQ(written[0].y, 320.0f - 80.0f);
    EXPECT_EQ(written[1].text, "free");
    // Outside the mask the full width is reported, so the cut belongs to the masked branch alone.
    EXPECT_FLOAT_EQ(written[1].w, 20.0f);
}

TEST_F(SceneDrawerTest, RadialFillSweepsClockwiseFromTheTop)
{
    h.build([&] {
        auto& c = make_canvas();
        auto& img = box(c, "Cooldown", {120, 160}, {100, 100}).add_component<Image>();
        img.set_color(kGreen);
        img.set_fill_amount(0.25f);
    });
    auto f = frame();
    // A quarter from 12 o'clock clockwise is the top-right quadrant.
    EXPECT_TRUE(near(f.at_engine(150, 190), kGreen));
    EXPECT_TRUE(sdltest::dark(f.at_engine(90, 190)));
    EXPECT_TRUE(sdltest::dark(f.at_engine(150, 130)));
    EXPECT_TRUE(sdltest::dark(f.at_engine(90, 130)));
    int quarter = sdltest::lit(f, 70, 110, 170, 210);
    // A quarter of the 100 x 100 box is 2500 pixels; the margin allows for pixels on the two cut
    // edges.
    EXPECT_NEAR(quarter, 2500, 150);

    h.find("Canvas/Cooldown")->get<Image>()->set_fill_amount(0.625f);
    f = frame();
    // 0.625 of a turn is 225 degrees, which ends on the diagonal of the lower left quadrant: two
    // full quadrants and half of a third, 5000 + 1250 pixels.
    EXPECT_NEAR(sdltest::lit(f, 70, 110, 170, 210), 6250, 250);
    EXPECT_TRUE(near(f.at_engine(100, 120), kGreen)) << "past 6 o'clock the sweep enters the lower left";
    // This point lies beyond 9 o'clock at about 288 degrees, past the end of the sweep.
    EXPECT_TRUE(sdltest::dark(f.at_engine(75, 175)));
}

TEST_F(SceneDrawerTest, ButtonTintShowsTheDisabledState)
{
    engine::Button* button = nullptr;
    h.build([&] {
        auto& c = make_canvas();
        auto& o = box(c, "Btn", {60, 60}, {40, 40});
        // White leaves the button's tint unchanged when the two are multiplied, so the pixel shows
        // the tint itself.
        o.add_component<Image>().set_color(Color::white());
        button = &o.add_component<engine::Button>();
    });
    auto f = frame();
    EXPECT_TRUE(near(f.at_engine(60, 60), Color::white()));
    button->set_interactable(false);
    f = frame();
    // 0.78 grey at alpha 0.5 over black.
    EXPECT_TRUE(near(f.at_engine(60, 60), {0.39f, 0.39f, 0.39f, 1}, 4));
}

TEST_F(SceneDrawerTest, UiShakeMovesTheDrawingNotTheLayout)
{
    h.build([&] {
        auto& c = make_canvas();
        box(c, "Shaken", {60, 60}, {20, 20}).add_component<Image>().set_color(kRed);
    });
    engine::tween::shake_position(*h.find("Canvas/Shaken"), {30, 30, 0}, 10.0f);
    bool moved = false;
    // A shake can pass close to its rest position in any one frame, so up to ten are drawn and the
    // first visible change ends the search.
    for (int i = 0; i < 10 && !moved; ++i) {
        auto f = frame();
        // At rest the box covers 50 to 70, which is 400 pixels. A plain shift keeps that count, so
        // the points just inside two opposite corners are tested too: moved right by 3, the box no
        // longer covers (51, 51).
        moved = !near(f.at_engine(60, 60), kRed) || sdltest::lit(f, 0, 0, 240, 320) != 400 ||
                !near(f.at_engine(51, 51), kRed) || !near(f.at_engine(69, 69), kRed);
    }
    EXPECT_TRUE(moved);
    // Read with the shake still running: the layout's left edge is still 60 - 10.
    EXPECT_EQ(engine::RectLayout::screen_rect(*h.find("Canvas/Shaken")).x0, 50.0f);
}

// ---- battle world ----------------------------------------------------------

class WorldDrawingTest : public sdltest::DrawingTest {
protected:
    // A camera over the top half of the screen, one world unit per pixel.
    engine::Camera& make_camera()
    {
        auto& o = engine::create_object("Camera_main");
        o.set_tag(engine::Camera::kMainTag);
        // Smaller depth lies in front, so the camera stands far out on the negative side, looking
        // at world point (100, 50).
        o.set_local_position({100, 50, -500});
        auto& cam = o.add_component<engine::Camera>();
        cam.set_viewport({0.0f, 0.5f, 1.0f, 1.0f});
        // The size is half the visible height, so 80 gives 160 units on 160 pixels. The viewport's
        // centre is screen point (120, 240), so a world point lands at x + 20, y + 190: (60, 30)
        // appears at (80, 220).
        cam.set_orthographic_size(80); // 160 px high viewport
        return cam;
    }
    engine::SpriteRenderer& sprite(const char* name, engine::Vec3 at, engine::Vec2 size = {20, 20})
    {
        auto& o = engine::create_object(name);
        o.set_local_position(at);
        auto& s = o.add_component<engine::SpriteRenderer>();
        // The name is also the sprite key, so a test gets the expected colour from color_for with
        // the same name.
        s.set_sprite(name);
        s.set_size(size);
        return s;
    }
};

TEST_F(WorldDrawingTest, SpritesLandWhereTheCameraProjectsThem)
{
    engine::Camera* cam = nullptr;
    h.build([&] {
        cam = &make_camera();
        sprite("a", {60, 30, 0}, {10, 10});
    });
    auto f = frame();
    engine::Vec2 p = cam->world_to_screen({60, 30});
    Color a = PlaceholderStyle::color_for("a");
    EXPECT_TRUE(near(f.at_engine(int(p.x), int(p.y)), a));
    // Equal counts for the whole screen and for the sprite's 10 x 10 box mean that none of its
    // colour lies outside that box.
    EXPECT_EQ(sdltest::count(f, 0, 0, 240, 320, [&](auto px) { return near(px, a); }),
              sdltest::count(f, int(p.x) - 5, int(p.y) - 5, int(p.x) + 5, int(p.y) + 5,
                             [&](auto px) { return near(px, a); }));
}

TEST_F(WorldDrawingTest, SmallerDepthLiesInFrontWhateverTheCreationOrder)
{
    h.build([&] {
        make_camera();
        // 16 px: too small for labels, so the bodies show their colours.
        sprite("front", {100, 50, -1}, {16, 16});
        // Made after "front" and overlapping it, so drawing in creation order would put it on top;
        // only the depth keeps it behind.
        sprite("back", {105, 55, 3}, {16, 16});
        sprite("tie_first", {160, 50, 0}, {16, 16});
        sprite("tie_second", {165, 55, 0}, {16, 16});
    });
    engine::Camera* cam = engine::Camera::main();
    auto f = frame();
    // "front" reaches to (108, 58) and "back" starts at (97, 47), so this point lies in both.
    engine::Vec2 overlap = cam->world_to_screen({103, 53});
    EXPECT_TRUE(near(f.at_engine(int(overlap.x), int(overlap.y)), PlaceholderStyle::color_for("front")));
    engine::Vec2 tie = cam->world_to_screen({163, 53});
    EXPECT_TRUE(near(f.at_engine(int(tie.x), int(tie.y)), PlaceholderStyle::color_for("tie_second")))
        << "equal depth: the later one is drawn last";
}

TEST_F(WorldDrawingTest, TheWorldStaysInsideTheViewportAndUnderTheUi)
{
    h.build([&] {
        make_camera();
        // Large enough to spill below the viewport's lower edge (y 160).
        sprite("big", {100, 50, 0}, {100, 200});
        auto& c = make_canvas();
        box(c, "Hud", {120, 200}, {20, 20}).add_component<Image>().set_color(kGreen);
    });
    auto f = frame();
    Color big = PlaceholderStyle::color_for("big");
    // The sprite spans screen rows 140 to 340. Row 170 is inside the viewport, while row 150 is
    // covered by the sprite but below the viewport's edge and must stay dark.
    EXPECT_TRUE(near(f.at_engine(120, 170), big));
    EXPECT_TRUE(sdltest::dark(f.at_engine(120, 150)));
    EXPECT_TRUE(near(f.at_engine(120, 200), kGreen));
}

// Check boxes and switches show whether they are on, placeholder art or
// not; tabs of a group keep their plain look.
TEST_F(SceneDrawerTest, ToggleDrawsOnAndOffDifferently)
{
    engine::Toggle* check = nullptr;
    engine::Toggle* tab = nullptr;
    h.build([&] {
        auto& c = make_canvas();
        auto& box1 = box(c, "Check", {60, 160}, {80, 80});
        box1.add_component<Image>().set_sprite("ui/checkbox");
        check = &box1.add_component<engine::Toggle>();
        auto& box2 = box(c, "Tab", {180, 160}, {80, 80});
        box2.add_component<Image>().set_sprite("ui/tab");
        tab = &box2.add_component<engine::Toggle>();
        // Membership in a group is what makes this toggle a tab; the check box above has none.
        tab->set_group(&c.add_component<engine::ToggleGroup>());
    });
    check->set_without_notify(false);
    tab->set_without_notify(false);
    // Both captures are kept, so the two states can be compared pixel by pixel below.
    auto off = frame();
    check->set_without_notify(true);
    tab->set_without_notify(true);
    auto on = frame();

    const Color art = PlaceholderStyle::color_for("ui/checkbox");
    // Off is the art dimmed; no sprite-name label on a check box.
    EXPECT_TRUE(near(off.at_engine(30, 130), {art.r * 0.45f, art.g * 0.45f, art.b * 0.45f, 1}, 4));
    // Sampled near the lower left corner, away from the mark, so it shows the art's own
    // brightness.
    EXPECT_TRUE(near(on.at_engine(30, 130), art, 4));
    // The mark: green pixels inside the box only when on.
    auto green = [](engine::sdl::Rgba p) { return p.g > 150 && p.r < 100 && p.b < 120; };
    EXPECT_EQ(sdltest::count(off, 30, 130, 90, 190, green), 0);
    EXPECT_GT(sdltest::count(on, 30, 130, 90, 190, green), 30);
    // A tab looks the same either way.
    int differ = 0;
    // The tab covers 140 to 220 by 120 to 200; the scan leaves out a 10 pixel border and counts
    // each pixel whose colour differs.
    for (int y = 130; y < 190; ++y)
        for (int x = 150; x < 210; ++x) {
            auto a = off.at_engine(x, y), b = on.at_engine(x, y);
            differ += a.r != b.r || a.g != b.g || a.b != b.b;
        }
    EXPECT_EQ(differ, 0);
}

// Stand-ins write nothing: large placeholders, icons and skeletons alike,
// so a player never reads a sprite or animation name as the game's text.
TEST_F(WorldDrawingTest, StandInsWriteNoTextAndBattleLooksShowTheirSideAndRank)
{
    engine::SkeletonAnimation* ally = nullptr;
    h.build([&] {
        make_camera();
        // Wide enough to have room for a label, so an empty text list means something.
        sprite("ingame/forest_a_1", {100, -10, 5}, {150, 30});
        auto& a = engine::create_object("ally");
        a.set_local_position({60, 20, 0});
        ally = &a.add_component<engine::SkeletonAnimation>();
        auto& look = a.add_component<engine::PlaceholderLook>();
        look.tint = kBlue;
        look.rank = 3;
        auto& e = engine::create_object("enemy");
        e.set_local_position({140, 20, 0});
        // The enemy's rank is left at its default, the counterpart to the ally's rank 3.
        e.add_component<engine::SkeletonAnimation>();
        auto& enemy = e.add_component<engine::PlaceholderLook>();
        enemy.tint = kRed;
        enemy.shape = engine::PlaceholderLook::Shape::Round;
        auto& c = make_canvas();
        box(c, "Coin", {40, 40}, {60, 60}).add_component<Image>().set_sprite("icon/token_0");
        box(c, "Panel", {160, 60}, {120, 100}).add_component<Image>().set_sprite("ui/input");
    });
    auto f = frame();
    EXPECT_TRUE(canvas.drawer().written().empty());
    engine::Camera* cam = engine::Camera::main();
    // The skeleton box stands on its position: its middle is 36 units up.
    const engine::Vec2 a = cam->world_to_screen({60, 56});
    // With the camera's offset the enemy's middle is at screen point (160, 246) and the ally's at
    // (80, 246), far enough apart not to mix.
    const engine::Vec2 e = cam->world_to_screen({140, 56});
    EXPECT_TRUE(near(f.at_engine(int(a.x), int(a.y)), kBlue));
    EXPECT_TRUE(near(f.at_engine(int(e.x), int(e.y)), kRed));
    // Three gold pips above the ally, none above the enemy.
    auto gold = [](engine::sdl::Rgba p) { return p.r > 200 && p.g > 170 && p.b < 120; };
    // The box is 72 units high, so its top is at 20 + 72 = 92, and the pips are looked for in the
    // 14 rows above it.
    const engine::Vec2 top = cam->world_to_screen({60, 92});
    EXPECT_GT(sdltest::count(f, int(top.x) - 20, int(top.y), int(top.x) + 20, int(top.y) + 14, gold), 6);
    const engine::Vec2 enemyTop = cam->world_to_screen({140, 92});
    EXPECT_EQ(sdltest::count(f, int(enemyTop.x) - 20, int(enemyTop.y), int(enemyTop.x) + 20, int(enemyTop.y) + 14,
                             gold),
              0);
    // The coin is round: its box's corners show what lies below.
    EXPECT_TRUE(sdltest::dark(f.at_engine(13, 13)));
    // The coin's box covers 10 to 70, giving a radius of 30. The corner point is about 38 from the
    // centre and so outside the circle; the centre itself must be filled.
    EXPECT_FALSE(sdltest::dark(f.at_engine(40, 40)));
}
