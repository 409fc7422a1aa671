/*
 * Runs tweens on objects in a fresh harness world, moves the clock by hand and reads back
 * positions, colours and completion calls. A tween belongs to an object and has a kind: a new one
 * of the same kind takes the old one's place, and different kinds run side by side. Callbacks
 * write into locals of the test by reference, so those locals must outlive the last clock step.
 * The tests cover time scale, replacement, killing, pausing, fading, shaking and chaining from a
 * completion.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Objects.h"
#include "engine/testing/TestHarness.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using engine::GameObject;
using engine::TweenKind;
namespace tween = engine::tween;

namespace {

TEST(TweenTest, ProgressFollowsTheTimeScale)
{
    struct Case {
        float scale;
        bool unscaled;
        float y_after_half_second;
        int completions;
    };
    // Half a second at scale 5 is 2.5 s of game time, past the 1 s duration, so the move stops at
    // 100 and completes. At scale 1 it is half way, at 50.
    const std::vector<Case> cases = {
        {0.0f, false, 0.0f, 0},  // the game clock stopped
        {1.0f, false, 50.0f, 0},
        {5.0f, false, 100.0f, 1},
        {0.0f, true, 50.0f, 0},  // unscaled ignores the stop
        {5.0f, true, 50.0f, 0},
    };
    for (const Case& c : cases) {
        // A new world for each case, so neither the time scale nor a running tween carries over.
        engine::testing::TestHarness h;
        h.set_time_scale(c.scale);
        auto& o = engine::create_object("Mover");
        int done = 0;
        tween::move_by(o, {0, 100, 0}, 1.0f).unscaled(c.unscaled).on_complete([&] { ++done; });
        h.advance(0.5);
        EXPECT_NEAR(o.local_position().y, c.y_after_half_second, 1e-3) << "scale " << c.scale << " unscaled " << c.unscaled;
        EXPECT_EQ(done, c.completions) << "scale " << c.scale;
        // Enough for the slower cases to finish, and for a completion that wrongly repeats to
        // show. With the clock stopped and no unscaled flag the count stays 0.
        h.advance(2.0);
        EXPECT_EQ(done, c.scale == 0.0f && !c.unscaled ? 0 : 1) << "completion runs once";
    }
}

TEST(TweenTest, FirstAdvanceIsTheSameFrameAndTheEndValueIsExact)
{
    engine::testing::TestHarness h;
    auto& o = engine::create_object("Mover");
    tween::move_to(o, {10, 0, 0}, 0.1f).ease(engine::Ease::OutQuad);
    // Half of the 0.1 s duration. The tween was made before this step and already moves in it, to
    // 7.5.
    h.step(0.05);
    EXPECT_NEAR(o.local_position().x, 10 * 0.75f, 1e-4) << "eased half way: 1 - (1 - 0.5)^2";
    // The clock is now at 0.25 s, well past the end. The position must be the target itself, not
    // an overshoot, and the finished tween must be gone from the count.
    h.step(0.2);
    EXPECT_FLOAT_EQ(o.local_position().x, 10);
    EXPECT_EQ(tween::count(o), 0u);
}

TEST(TweenTest, NewTweenOfTheSameKindReplacesTheOld)
{
    engine::testing::TestHarness h;
    auto& o = engine::create_object("Rock");
    auto& img = o.add_component<engine::Image>();
    std::vector<std::string> done;
    tween::move_to(o, {100, 0, 0}, 1.0f).on_complete([&] { done.push_back("first move"); });
    tween::scale_to(o, {2, 2, 1}, 1.0f).on_complete([&] { done.push_back("scale"); });
    h.advance(0.5);
    // Takes over at x 50, half way through the first move, whose completion is then dropped. It
    // ends at 1.0 s, as the scale does, and the expected list puts the older scale first.
    tween::move_to(o, {0, 100, 0}, 0.5f).on_complete([&] { done.push_back("second move"); });
    EXPECT_EQ(tween::count(o), 2u) << "one move and one scale";
    h.advance(1.0);
    EXPECT_EQ(done, (std::vector<std::string>{"scale", "second move"}));
    EXPECT_NEAR(o.local_position().x, 0, 1e-4) << "the replacement starts from where the old one left it";
    EXPECT_NEAR(o.local_position().y, 100, 1e-4);

    // A fade, then a 0-s white: white at once and it stays white.
    done.clear();
    tween::alpha_to(o, 0.0f, 1.0f).on_complete([&] { done.push_back("fade"); });
    h.advance(0.25);
    // Colour and alpha tweens displace each other: were the fade still running, it would pull the
    // alpha down again during the next second and report "fade".
    tween::color_to(o, engine::Color::white(), 0.0f).on_complete([&] { done.push_back("white"); });
    EXPECT_EQ(img.color(), engine::Color::white());
    EXPECT_TRUE(done.empty()) << "a 0-s completion waits for the tween phase";
    h.advance(1.0);
    EXPECT_EQ(img.color(), engine::Color::white());
    EXPECT_EQ(done, (std::vector<std::string>{"white"}));
}

TEST(TweenTest, TweensDieWithTheirObjectAndCanBeKilled)
{
    engine::testing::TestHarness h;
    auto& o = engine::create_object("Arrow");
    auto& keep = engine::create_object("Keep");
    int done = 0;
    tween::move_by(o, {50, 0, 0}, 1.0f).on_complete([&] { ++done; });
    auto handle = tween::value(o, 0, 1, 1.0f, [&](float) { ++done; });
    h.advance(0.25);
    // The value tween's step callback also raises done, so the count before the destroy is the
    // baseline, not zero.
    int steps = done;
    engine::destroy(&o);
    EXPECT_FALSE(handle.alive()) << "dead at once with the object";
    h.advance(2.0);
    EXPECT_EQ(done, steps) << "no step and no completion after the destroy";

    tween::shake_position(keep, {3, 3, 0}, 1.0f).on_complete([&] { ++done; });
    tween::rotate_to(keep, 90, 1.0f);
    h.advance(0.1);
    // Kills by kind: the rotation on the same object goes on, and the shake offset returns to zero
    // at once rather than at the next step.
    tween::kill(keep, TweenKind::ShakePosition);
    EXPECT_TRUE(tween::running(keep, TweenKind::Rotate));
    EXPECT_EQ(tween::shake_offset(keep), engine::Vec3{});
    tween::kill_all(keep);
    // The rotation was stopped part of the way to 90, and a kill leaves it there instead of
    // jumping to the end or back to the start.
    float angle = keep.local_rotation();
    h.advance(2.0);
    EXPECT_EQ(keep.local_rotation(), angle);
    EXPECT_EQ(done, steps) << "killed tweens end without completion";
}

TEST(TweenTest, InactiveObjectsPauseTheirTweens)
{
    engine::testing::TestHarness h;
    auto& parent = engine::create_object("Panel");
    auto& o = engine::create_object("Label", &parent);
    tween::move_by(o, {0, 10, 0}, 1.0f);
    h.advance(0.5);
    // Switching off the parent is enough to pause the child's tween. The 5 s spent inactive are
    // not caught up later: the move waits at 5 and needs its remaining half second.
    parent.set_active(false);
    h.advance(5.0);
    EXPECT_NEAR(o.local_position().y, 5, 1e-3);
    parent.set_active(true);
    h.advance(0.5);
    EXPECT_NEAR(o.local_position().y, 10, 1e-3);
}

TEST(TweenTest, AlphaReachesEveryColourBelowAndKeepsEachOnesTint)
{
    engine::testing::TestHarness h;
    auto& o = engine::create_object("Fx");
    auto& img = o.add_component<engine::Image>();
    img.set_color({1, 0, 0, 1});
    auto& child = engine::create_object("Label", &o);
    auto& txt = child.add_component<engine::Text>();
    txt.set_color({0, 0, 1, 0.5f});
    // The tween sits on the parent and fades the child's text too. Half way, 1 becomes 0.5 and 0.5
    // becomes 0.25; a shared alpha would give both the same value.
    tween::alpha_to(o, 0.0f, 1.0f);
    h.advance(0.5);
    EXPECT_NEAR(img.color().a, 0.5f, 1e-3);
    EXPECT_NEAR(txt.color().a, 0.25f, 1e-3) << "each from its own alpha";
    EXPECT_EQ(img.color().r, 1.0f);
    EXPECT_EQ(txt.color().b, 1.0f);
    h.advance(1.0);
    EXPECT_EQ(img.color().a, 0.0f);
    EXPECT_EQ(txt.color().a, 0.0f);
}

TEST(TweenTest, ShakeIsADrawingOffsetThatFadesToZero)
{
    engine::testing::TestHarness h;
    auto& cam = engine::create_object("Camera_main");
    cam.set_local_position({100, 200, -500});
    tween::shake_position(cam, {10, 10, 0}, 0.6f);
    tween::shake_rotation(cam, 15, 0.6f);
    // A single frame's offset may happen to be near zero, so the largest one over the run shows
    // that the shake took place.
    float biggest = 0;
    for (int i = 0; i < 30; ++i) {
        h.step();
        engine::Vec3 off = tween::shake_offset(cam);
        EXPECT_LE(std::fabs(off.x), 10.0f);
        EXPECT_LE(std::fabs(tween::shake_rotation_offset(cam)), 15.0f);
        biggest = std::max(biggest, std::fabs(off.x) + std::fabs(off.y));
    }
    EXPECT_GT(biggest, 0.0f);
    EXPECT_EQ(cam.local_position(), (engine::Vec3{100, 200, -500})) << "logic position never shakes";
    // Past the 0.6 s duration, where both offsets must be exactly zero, not just small.
    h.advance(1.0);
    EXPECT_EQ(tween::shake_offset(cam), engine::Vec3{});
    EXPECT_EQ(tween::shake_rotation_offset(cam), 0.0f);
}

TEST(TweenTest, CompletionMayStartTheNextTweenOfTheSameKind)
{
    engine::testing::TestHarness h;
    auto& o = engine::create_object("Bounce");
    std::vector<float> values;
    // The follow-up has the same object and kind as the tween that is just completing, so clearing
    // away the finished one must not remove the new one with it.
    tween::value(o, 0, 1, 0.1f, [&](float v) { values.push_back(v); }).on_complete([&] {
        // Stored negated to tell the two runs apart: the first gives values from 0 up to 1, the
        // second from -1 up to -0.
        tween::value(o, 1, 0, 0.1f, [&](float v) { values.push_back(-v); });
    });
    h.advance(0.5);
    ASSERT_FALSE(values.empty());
    EXPECT_FLOAT_EQ(values.back(), -0.0f);
    EXPECT_EQ(tween::count(o), 0u);
    // A positive 1 can come only from the first tween, so this shows it delivered its exact end
    // value before the second began.
    EXPECT_NE(std::find(values.begin(), values.end(), 1.0f), values.end());
}

} // namespace
