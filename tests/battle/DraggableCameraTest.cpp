// The battle camera on its own: view sizes from the screen and the map,
// bounds, drags with momentum and the elastic return, taps to the treasure
// boxes, cancelled touches, touches on the interface, shakes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/DraggableCamera.h"
#include "battle/ZUMapCatalog.h"
#include "battle/ZUMapDescription.h"
#include "battle/ZUMapFields.h"
#include "engine/Input.h"
#include "engine/Objects.h"
#include "engine/anim/Camera.h"
#include "engine/testing/TestHarness.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "shell/main/IBoxLink.h"
#include "shell/main/LinkRecorderComponent.h"
#include "shell/main/MagicLinkRecorder.h"
#include "state/ZUTimerController.h"

namespace {

// The treasure boxes as the camera sees them: every tap's world point.
class BoxTaps : public engine::Component, public IBoxLink {
public:
    // The empty overrides only satisfy the interface; the camera tests need nothing but the taps.
    void Init() override {}
    void ResetBoxPos(const std::vector<std::string>&) override {}
    // Stores the point unfiltered, so a test can check both how many taps arrived and where.
    void CheckClickBox(Vector2 pos) override { taps.push_back(pos); }
    std::vector<Vector2> taps;
};

// Steps per simulated second, also passed to the harness when it advances by seconds.
constexpr int FPS = 60;
// Without a battle view the camera's viewport is the top 0.45 of the screen.
constexpr float kScreenW = 1080, kScreenH = 1920;
// Screen y grows upwards, so the viewport reaches from 1920 x 0.55 = 1056 to 1920.
constexpr float kViewBottom = kScreenH * (1.0f - 0.45f);
// A point well inside that viewport.
constexpr engine::Vec2 kInView{540.0f, 1500.0f};

// Each test gets a new harness with just a camera and the recording boxes. The Down, Move and Up
// helpers run one frame per event, so the camera handles each event separately; tests that need
// two events in the same frame write to In() directly.
class DraggableCameraTest : public ::testing::Test {
protected:
    // Builds the boxes before the camera and runs one step, so both exist and have been through a
    // frame before a test sets up a map. Calling it again replaces the harness and both pointers.
    void Make(engine::AppConfig config = {})
    {
        h = std::make_unique<engine::testing::TestHarness>(config, ZU_TEST_CONTENT_DIR);
        h->build([this] {
            boxes = &engine::create_object("Boxes").add_component<BoxTaps>();
            cam = &DraggableCamera::ForBattle();
        });
        h->step();
    }
    void SetUp() override { Make(); }
    // Ends the scene that boxes and cam point into; neither may be used afterwards.
    void TearDown() override { h.reset(); }

    engine::Input& In() { return h->app().input(); }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            h->step(1.0 / FPS);
    }
    void Down(engine::Vec2 p)
    {
        In().touch_down(0, p);
        Frames(1);
    }
    void Move(engine::Vec2 p)
    {
        In().touch_move(0, p);
        Frames(1);
    }
    void Up()
    {
        In().touch_up(0);
        Frames(1);
    }
    engine::Vec3 Pos() const { return cam->GetLogicPos(); }
    // Dereferenced without a check, so it needs the Camera component on the same object as the
    // DraggableCamera.
    engine::Camera& Lens() const { return *cam->game_object().get<engine::Camera>(); }

    std::unique_ptr<engine::testing::TestHarness> h;
    BoxTaps* boxes = nullptr;
    DraggableCamera* cam = nullptr;
};

// ---- View sizes and bounds ---------------------------------------------------------

TEST_F(DraggableCameraTest, PhoneScreenAndALargeMapGiveTheDefaultViewAndItsBounds)
{
    // The hard bounds are half of what the view leaves over: (2000 - 640) / 2 = 680 and (1200 -
    // 512) / 2 = 344. The visible bounds lie the padding of 40 further in, at 640 and 304.
    cam->ResetMapInfo(2000, 1200, {0, 0});
    EXPECT_EQ(cam->GetTargetWidth(), 640);
    EXPECT_EQ(cam->GetTargetHeight(), 512); // nint(1920 x 0.45 x 640 / 1080)
    EXPECT_FLOAT_EQ(cam->GetMaxX(), 680);
    EXPECT_FLOAT_EQ(cam->GetMaxY(), 344);
    EXPECT_FLOAT_EQ(cam->GetVisibleMaxX(), 640);
    EXPECT_FLOAT_EQ(cam->GetVisibleMaxY(), 304);
    EXPECT_FLOAT_EQ(cam->GetPadding(), 40);
    EXPECT_NEAR(cam->GetMomentumDecay(), 5.783f, 0.001f);
    // Map pixels: half the view's height, a viewport the full width and 0.45 high.
    EXPECT_FLOAT_EQ(Lens().orthographic_size(), 256);
    EXPECT_EQ(Lens().viewport_pixels().width(), kScreenW);
    EXPECT_NEAR(Lens().viewport_pixels().height(), kScreenH * 0.45f, 0.01f);
    EXPECT_FLOAT_EQ(Pos().z, -500);
    EXPECT_TRUE(engine::Camera::main() == &Lens());
}

TEST_F(DraggableCameraTest, StartPositionIsClampedIntoTheHardBounds)
{
    // x is far outside and is cut to -680; y 100 lies within 344 and stays. The follow target
    // keeps the value as it was passed in.
    cam->ResetMapInfo(2000, 1200, {-5000, 100});
    EXPECT_FLOAT_EQ(Pos().x, -680);
    EXPECT_FLOAT_EQ(Pos().y, 100);
    EXPECT_EQ(cam->GetFollowTarget(), Vector2(-5000, 100)) << "without a battle the start is the target";
}

TEST_F(DraggableCameraTest, EveryAuthoredMapFitsTheDefaultViewWithItsMargin)
{
    for (auto name : ZUMapCatalog::ALL_MAPS) {
        std::string error;
        auto d = ZUMapDescription::Load(std::string(name), &error);
        ASSERT_TRUE(d) << error;
        const auto e = ZUMapFields::Read(d->info, 6).values;
        // Entries 2 and 3 are the lower corner and 4 and 5 the upper one, so the differences are
        // the map's width and height.
        const float w = e[4] - e[2], hgt = e[5] - e[3];
        cam->ResetMapInfo(w, hgt, {0, 0});
        // Adds the map's name to failures further down, which would otherwise not show which pass
        // of the loop they came from.
        SCOPED_TRACE(std::string(name));
        EXPECT_EQ(cam->GetTargetWidth(), 640);
        EXPECT_EQ(cam->GetTargetHeight(), 512);
        EXPECT_FLOAT_EQ(cam->GetPadding(), 40) << "no authored map is low";
        EXPECT_FLOAT_EQ(cam->GetMaxX(), (w - 640) / 2);
        EXPECT_FLOAT_EQ(cam->GetMaxY(), (hgt - 512) / 2);
        EXPECT_FLOAT_EQ(cam->GetVisibleMaxX(), cam->GetMaxX() - 40);
        EXPECT_FLOAT_EQ(cam->GetVisibleMaxY(), cam->GetMaxY() - 40);
        // Holds only for maps wider than 640 + 80 = 720 and higher than 512 + 80 = 592; otherwise
        // the margin would use up all the room to scroll.
        EXPECT_GT(cam->GetVisibleMaxX(), 0);
        EXPECT_GT(cam->GetVisibleMaxY(), 0);
    }
}

TEST_F(DraggableCameraTest, ALowMapIsShownAtItsHeightAndTheNextMapFromTheDefaultWidthAgain)
{
    // The view takes the map's full height of 700, so nothing is left to scroll vertically and the
    // margin is dropped. The width follows from the viewport of 1080 x 864 pixels, and the lens
    // takes half the height, 350.
    cam->ResetMapInfo(2000, 700, {0, 0});
    EXPECT_EQ(cam->GetTargetHeight(), 700);
    EXPECT_EQ(cam->GetTargetWidth(), 875); // nint(1080 x 700 / 864)
    EXPECT_FLOAT_EQ(cam->GetPadding(), 0);
    EXPECT_FLOAT_EQ(cam->GetMaxY(), 0);
    EXPECT_FLOAT_EQ(cam->GetVisibleMaxY(), 0);
    EXPECT_FLOAT_EQ(cam->GetMaxX(), (2000 - 875) / 2.0f);
    EXPECT_FLOAT_EQ(Lens().orthographic_size(), 350);

    // The same camera is set up again on purpose: starting from the 875 of the map before instead
    // of 640 would give too wide a view here.
    cam->ResetMapInfo(2000, 1200, {0, 0});
    EXPECT_EQ(cam->GetTargetWidth(), 640) << "a low map must not widen later battles";
    EXPECT_EQ(cam->GetTargetHeight(), 512);
    EXPECT_FLOAT_EQ(cam->GetPadding(), 40);
}

TEST_F(DraggableCameraTest, AMapSmallerThanTheViewCannotBeScrolled)
{
    // Half the leftover width would be (500 - 640) / 2 = -70, which has to become 0.
    cam->ResetMapInfo(500, 800, {0, 0});
    EXPECT_FLOAT_EQ(cam->GetMaxX(), 0);
    EXPECT_FLOAT_EQ(cam->GetVisibleMaxX(), 0);
    Down(kInView);
    Move({kInView.x - 100, kInView.y});
    // The first move only turns the touch into a drag; this one would scroll by 200. The 30 frames
    // after the release leave time for momentum and the elastic return to show up too.
    Move({kInView.x - 300, kInView.y});
    Up();
    Frames(30);
    EXPECT_FLOAT_EQ(Pos().x, 0) << "bounds below 0 would let the view swing past both edges";
}

TEST_F(DraggableCameraTest, ParametersOutOfRangeOnlyWarn)
{
    // -1 is the padding and 1.5 the momentum setting. The call logs its warning but still
    // completes the set-up, so the camera stays valid.
    cam->resetMapInfo({0, 0}, 2000, 1200, -1, 1.5f, {0, 0});
    EXPECT_TRUE(h->log_contains("Please Check parameters up properly."));
    EXPECT_TRUE(cam->IsValidate());
    // The padding is back in range here; only the momentum setting is at its limit. The decay
    // becomes huge instead of failing on the 0.
    cam->resetMapInfo({0, 0}, 2000, 1200, 40, 0, {0, 0});
    EXPECT_GT(cam->GetMomentumDecay(), 1e30f) << "a setting of 0 stops the momentum at once";
}

// A screen in pixels with the view height, in map units, that it should give at the default width
// of 640.
struct ScreenCase {
    int width;
    int height;
    int viewHeight;
};

class DraggableCameraScreenTest : public DraggableCameraTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    // Left empty so that no default harness is built first; the test calls Make itself with the
    // screen from its parameter.
    void SetUp() override {}
};

TEST_P(DraggableCameraScreenTest, ViewHeightFollowsTheScreenShape)
{
    engine::AppConfig config;
    config.screen_width = GetParam().width;
    config.screen_height = GetParam().height;
    Make(config);
    // The map is higher than the highest expected view, 624, so the screen's shape decides the
    // result and not the map.
    cam->ResetMapInfo(1920, 960, {0, 0});
    EXPECT_EQ(cam->GetTargetWidth(), 640);
    EXPECT_EQ(cam->GetTargetHeight(), GetParam().viewHeight);
}

INSTANTIATE_TEST_SUITE_P(Screens, DraggableCameraScreenTest,
                         ::testing::Values(ScreenCase{1080, 1920, 512},
                                           // 1053 x 640 / 1080 = 624
                                           ScreenCase{1080, 2340, 624},
                                           // 1024 x 0.45 x 640 / 768 = 384
                                           ScreenCase{768, 1024, 384},
                                           // 800 x 0.45 x 640 / 1280 = 180, a view lower than the map
                                           ScreenCase{1280, 800, 180}));

// ---- Taps and drags ----------------------------------------------------------------

TEST_F(DraggableCameraTest, ShortTouchTapsTheBoxesAtTheWorldPointUnderIt)
{
    // The start lies off the origin, so a tap that ignored the camera's own position would miss
    // the expected point.
    cam->ResetMapInfo(2000, 1200, {-200, 100});
    // 16 pixels is the longest travel here that still counts as a tap; the next test starts its
    // drag with 17.
    for (float travel : {0.0f, 10.0f, 16.0f}) {
        boxes->taps.clear();
        Down(kInView);
        const engine::Vec3 before = Pos();
        const engine::Vec2 end{kInView.x + travel, kInView.y};
        Move(end);
        Up();
        ASSERT_EQ(boxes->taps.size(), 1u) << travel;
        // world = camera + (pixel - viewport centre) x view height / viewport height
        const float k = 512.0f / (kScreenH * 0.45f);
        // The viewport's centre is (1056 + 1920) / 2 = 1488. With a travel of 16 the touch ends 16
        // right of and 12 above the centre; times 512 / 864 that is about 9.48 and 7.11, so the
        // tap lands near (-190.52, 107.11).
        const float cy = (kViewBottom + kScreenH) / 2;
        EXPECT_NEAR(boxes->taps[0].x, before.x + (end.x - kScreenW / 2) * k, 0.01f) << travel;
        EXPECT_NEAR(boxes->taps[0].y, before.y + (end.y - cy) * k, 0.01f) << travel;
        EXPECT_EQ(Pos(), before) << "a tap does not move the view";
    }
}

TEST_F(DraggableCameraTest, DragMovesTheViewAgainstTheFingerAndNeverTaps)
{
    cam->ResetMapInfo(2000, 1200, {0, 0});
    Down(kInView);
    Move({kInView.x + 17, kInView.y}); // becomes a drag, the view stays
    EXPECT_TRUE(cam->IsScrolling());
    EXPECT_FLOAT_EQ(Pos().x, 0);
    // 40 right and 30 down move the view 40 left and 30 up. A dragged pixel counts as one map
    // unit, without the 512 / 864 factor that taps use.
    Move({kInView.x + 57, kInView.y - 30});
    EXPECT_FLOAT_EQ(Pos().x, -40);
    EXPECT_FLOAT_EQ(Pos().y, 30);
    // (40 + 0) / 2 = 20: the 17 pixels that started the drag gave no momentum.
    EXPECT_FLOAT_EQ(cam->GetMomentum().x, 20) << "mean of the step and the momentum before";
    Up();
    EXPECT_TRUE(boxes->taps.empty());
    EXPECT_FALSE(cam->IsTouching());
    EXPECT_TRUE(cam->IsBanFollow());
}

TEST_F(DraggableCameraTest, TouchEndingFarWithoutAMoveStepTapsAndScrollsByItsTravel)
{
    cam->ResetMapInfo(2000, 1200, {0, 0});
    Down(kInView);
    // Move and release reach the camera in the same frame, so it never sees the moved touch while
    // it is still down and no drag begins.
    In().touch_move(0, {kInView.x + 100, kInView.y});
    In().touch_up(0);
    Frames(1);
    EXPECT_EQ(boxes->taps.size(), 1u);
    // Scrolled by the whole travel, then the first momentum step of its half.
    const float momentum = cam->GetMomentum().x;
    EXPECT_LT(momentum, 50);
    // The momentum read after the frame is also the step just taken, so the position can be
    // checked without knowing the decay. It starts from 50, half of the travel, and has already
    // shrunk.
    EXPECT_NEAR(Pos().x, -100 - momentum, 0.001f);
}

TEST_F(DraggableCameraTest, CancelledTouchEndsTheDragWithoutATap)
{
    cam->ResetMapInfo(2000, 1200, {0, 0});
    // A touch cancelled before it became a drag.
    Down(kInView);
    // The finger has not moved, so a normal release here would have been a tap.
    In().touch_cancel(0);
    Frames(1);
    EXPECT_FALSE(cam->IsTouching());
    EXPECT_TRUE(boxes->taps.empty());
    // A drag cancelled by the system.
    Down(kInView);
    Move({kInView.x + 40, kInView.y});
    // The second move is the one that scrolls, so the cancel meets a drag in progress and has to
    // end both the touch and the scrolling.
    Move({kInView.x + 80, kInView.y});
    In().touch_cancel(0);
    Frames(1);
    EXPECT_FALSE(cam->IsTouching());
    EXPECT_FALSE(cam->IsScrolling());
    EXPECT_TRUE(boxes->taps.empty());
    EXPECT_TRUE(cam->IsMovingCameraForControll()) << "the follow still waits";
    // Just past the 3 s wait, which a cancelled touch starts in the same way as a released one.
    h->advance(3.1, FPS);
    EXPECT_FALSE(cam->IsMovingCameraForControll()) << "and resumes after 3 s";
}

TEST_F(DraggableCameraTest, FollowWaitsThreeSecondsAfterATouchAndANewTouchRestartsTheWait)
{
    cam->ResetMapInfo(2000, 1200, {0, 0});
    Down(kInView);
    Up();
    h->advance(2.0, FPS);
    // The first wait would end at about 3 s, the second at about 5 s. The checks fall at about 4
    // s, when only the second can still hold the follow back, and just after 5 s.
    Down(kInView);
    Up();
    h->advance(2.0, FPS);
    EXPECT_TRUE(cam->IsBanFollow()) << "the first touch's wait was cancelled";
    h->advance(1.1, FPS);
    EXPECT_FALSE(cam->IsBanFollow());
}

// ---- Momentum and the elastic return ------------------------------------------------

TEST_F(DraggableCameraTest, MomentumCarryingPastABoundStopsThereAndEasesBackInside)
{
    // The hard bound is 680 and the visible one 640, so the start leaves 80 units of room to the
    // left, used up by the two moves of 40.
    cam->ResetMapInfo(2000, 1200, {-600, 0});
    Down(kInView);
    Move({kInView.x + 20, kInView.y}); // drag starts
    Move({kInView.x + 60, kInView.y}); // 40 left: x -640
    Move({kInView.x + 100, kInView.y}); // 40 left: x -680, the hard bound
    EXPECT_FLOAT_EQ(Pos().x, -680);
    Up();
    EXPECT_FLOAT_EQ(Pos().x, -680);
    EXPECT_FLOAT_EQ(cam->GetMomentum().x, 0) << "momentum that meets a bound is dropped";
    // Next frames: no momentum left, the elastic return eases to 40 inside.
    Frames(1);
    EXPECT_FLOAT_EQ(Pos().x, -680) << "the momentum step ends first";
    Frames(1);
    EXPECT_GT(Pos().x, -680);
    EXPECT_LT(Pos().x, -640);
    // Two seconds are enough for the return to settle exactly on the visible bound.
    Frames(120);
    EXPECT_FLOAT_EQ(Pos().x, -640);
}

TEST_F(DraggableCameraTest, MomentumDecaysToZeroAndTheViewComesToRest)
{
    cam->ResetMapInfo(2000, 1200, {0, 0});
    Down(kInView);
    Move({kInView.x + 20, kInView.y});
    // Scrolls by 10 and leaves a momentum of 5, too little to carry the view to a bound.
    Move({kInView.x + 30, kInView.y});
    Up();
    // Read after the frame that handles the release, so the comparison below shows movement with
    // no finger on the screen.
    const float released = Pos().x;
    Frames(1);
    EXPECT_LT(Pos().x, released) << "the view glides on after release";
    Frames(120);
    const float rest = Pos().x;
    EXPECT_FLOAT_EQ(cam->GetMomentum().x, 0);
    Frames(10);
    EXPECT_FLOAT_EQ(Pos().x, rest);
    // The view stopped short of the visible bound, so it was the decay that brought it to rest and
    // not the elastic return.
    EXPECT_GT(rest, -cam->GetVisibleMaxX());
}

TEST_F(DraggableCameraTest, SmallMomentumMovesNoFurtherAndEnds)
{
    cam->ResetMapInfo(2000, 1200, {0, 0});
    Down(kInView);
    Move({kInView.x + 20, kInView.y});
    // The mean of the 1-pixel step and the 0 before it. After the release this is dropped at once,
    // so the view stays at the -1 it was dragged to.
    Move({kInView.x + 21, kInView.y}); // one pixel: momentum 0.5
    EXPECT_FLOAT_EQ(cam->GetMomentum().x, 0.5f);
    In().touch_up(0);
    Frames(1);
    EXPECT_FLOAT_EQ(cam->GetMomentum().x, 0);
    EXPECT_FLOAT_EQ(Pos().x, -1);
}

// ---- The interface ------------------------------------------------------------------------

TEST_F(DraggableCameraTest, TouchThatBeginsOnTheInterfaceNeitherDragsNorTaps)
{
    cam->ResetMapInfo(2000, 1200, {0, 0});
    h->build([] {
        engine::GameObject& button = engine::create_object("Button", &engine::create_object("UI"));
        // With both anchors in the lower left corner the offsets are distances from it: the button
        // covers 400 to 700 by 1400 to 1600, around kInView at (540, 1500).
        button.rect().anchor_min = button.rect().anchor_max = {0, 0};
        button.rect().offset_min = {400, 1400};
        button.rect().offset_max = {700, 1600};
        button.add_component<engine::Image>();
    });
    Frames(1);
    Down(kInView);
    // Noted when the touch begins; the flag is cleared again once the touch has ended.
    EXPECT_TRUE(cam->IsOnGUI());
    Move({kInView.x + 100, kInView.y});
    Up();
    EXPECT_FLOAT_EQ(Pos().x, 0);
    EXPECT_TRUE(boxes->taps.empty());
    EXPECT_FALSE(cam->IsOnGUI());
    // Outside the button the map takes the touch.
    Down({100, 1200});
    // (100, 1200) is left of the button but above the viewport's lower edge at 1056, so it still
    // belongs to the battle view.
    EXPECT_FALSE(cam->IsOnGUI());
    EXPECT_TRUE(cam->IsTouching());
    Up();
    EXPECT_EQ(boxes->taps.size(), 1u);
}

// ---- Timers ------------------------------------------------------------------------------

TEST_F(DraggableCameraTest, KeepsOneFollowTimerOnTheMagicControllersServiceOnceThereIsOne)
{
    cam->ResetMapInfo(2000, 1200, {0, 0});
    // The repeated set-up must replace the follow timer of the first; adding another would give a
    // count of 2.
    cam->ResetMapInfo(2000, 1200, {0, 0});
    ZUTimerController* own = cam->game_object().get<ZUTimerController>();
    ASSERT_NE(own, nullptr) << "without a magic controller the camera times itself";
    EXPECT_EQ(own->GetLiveTimerCount(), 1u) << "one follow timer across set-ups";

    ZUTimerController* ui = nullptr;
    h->build([&] {
        engine::GameObject& magic = engine::create_object("MagicC");
        ui = &magic.add_component<ZUTimerController>();
        // Offers the new timer service through the recorder's link, which is how the camera finds
        // it.
        magic.add_component<LinkRecorderComponent<MagicLinkRecorder>>().interfaceTimer = ui;
    });
    Frames(1);
    // The change of service is checked after another set-up: the timer on the camera's own service
    // has to be gone, or two would drive the follow.
    cam->ResetMapInfo(2000, 1200, {0, 0});
    EXPECT_EQ(own->GetLiveTimerCount(), 0u);
    EXPECT_EQ(ui->GetLiveTimerCount(), 1u);
    Down(kInView);
    Up();
    EXPECT_EQ(ui->GetLiveTimerCount(), 2u) << "the follow's wait after the touch";
    h->advance(3.1, FPS);
    EXPECT_FALSE(cam->IsBanFollow());
    // The wait's timer is finished and gone; what remains is the follow timer itself.
    EXPECT_EQ(ui->GetLiveTimerCount(), 1u);
}

// ---- Shakes -------------------------------------------------------------------------------

TEST_F(DraggableCameraTest, ShakesByNameUnlessThePlayerHoldsTheView)
{
    cam->ResetMapInfo(2000, 1200, {0, 0});
    engine::GameObject& obj = cam->game_object();
    // Shakes are requested by message name on the camera's object, so the names here must match
    // its handlers exactly.
    engine::send(&obj, "ShakeCamera_normal");
    EXPECT_TRUE(engine::tween::running(obj, engine::TweenKind::ShakePosition));
    Down(kInView);
    EXPECT_FALSE(engine::tween::running(obj, engine::TweenKind::ShakePosition)) << "a touch stops the shake";
    // Asked for while the finger is down, a shake is dropped.
    engine::send(&obj, "ShakeCamera_strong");
    EXPECT_FALSE(engine::tween::running(obj, engine::TweenKind::ShakePosition));
    Up();
    h->advance(2.0, FPS);
    engine::send(&obj, "ShakeCamera_weak");
    EXPECT_FALSE(engine::tween::running(obj, engine::TweenKind::ShakePosition)) << "within 3 s of a touch";
    // Brings the time since the release to 3.1 s. The request made at 2 s was not kept for later,
    // so a new one is sent.
    h->advance(1.1, FPS);
    engine::send(&obj, "ShakeCamera_weak");
    EXPECT_TRUE(engine::tween::running(obj, engine::TweenKind::ShakePosition));
    h->advance(0.7, FPS);
    EXPECT_FALSE(engine::tween::running(obj, engine::TweenKind::ShakePosition)) << "a weak shake lasts 0.6 s";
}

} // namespace
