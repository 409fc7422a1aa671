/*
 * Runs the small screen widgets frame by frame and compares their text, colour, position and
 * timing with fixed values. The tip bar tests queue a random number before the bar picks its tip,
 * then measure how long each phase lasts. The other widget tests build their own objects under
 * IdleGameUI, set the fields inside the build call and step once before looking at the result. The
 * notifier and the screen sizing functions need no screen and are tested directly.
 */
#include "shell/main/MainScreenFixture.h"

#include "engine/AudioSource.h"
#include "engine/Random.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollView.h"
#include "shell/main/DisableButton.h"
#include "shell/main/FontResizer.h"
#include "shell/main/GeneralBtn.h"
#include "shell/main/ScaleWidthCamera.h"
#include "shell/widgets/CircleProgressBar.h"
#include "shell/widgets/TextEffect.h"
#include "shell/widgets/ZUAudioRandomPlayer.h"
#include "shell/widgets/ZUCircleLine.h"
#include "shell/widgets/ZUNoticeBar.h"
#include "shell/widgets/ZUNotifier.h"

namespace main_test {
namespace {

class WidgetsTest : public MainScreenFixture {
protected:
    ZUNoticeBar& Bar() { return *h->get<ZUNoticeBar>(P("TipsBar")); }
    // Steps until the bar is in `mode`; the seconds it took.
    double RunUntil(ZUNoticeBar::MODE_ANI mode)
    {
        int frames = 0;
        // The limit is 30 seconds' worth of frames, well above the longest phase measured here,
        // the 10 second slide.
        EXPECT_TRUE(h->run_until([&] { ++frames; return Bar().GetMode() == mode; }, 60 * 30));
        // The first look happens before a frame has passed, so it is taken off the count: 241
        // looks are 240 frames, or 4.0 seconds.
        return (frames - 1) / 60.0;
    }
};

TEST_F(WidgetsTest, ShortTipHoldsThenFadesWithoutSliding)
{
    // Has to be queued before StartNewNotice, which draws the number that picks the tip. At 27
    // units a character, 20 characters give the width of 540 and 60 give 1620.
    engine::rng().queue_int(0); // 20 characters
    Bar().StartNewNotice();
    EXPECT_FLOAT_EQ(Bar().GetTextWidth(), 540.0f);
    EXPECT_EQ(Bar().GetMode(), ZUNoticeBar::MODE_ANI::START);
    RunUntil(ZUNoticeBar::MODE_ANI::STOP);
    // Each wait starts where the last one ended, so the numbers are phase lengths: 4 seconds of
    // holding, 2 of fading and 1 of pause before the next tip.
    EXPECT_NEAR(RunUntil(ZUNoticeBar::MODE_ANI::END), 4.0, 0.05);
    EXPECT_NEAR(RunUntil(ZUNoticeBar::MODE_ANI::FINISH), 2.0, 0.05);
    EXPECT_EQ(h->color(P("TipsBar/Content/Tip"))->a, 0.0f);
    // The bar picks the next tip by itself after the pause, so this number must be waiting before
    // START comes round.
    engine::rng().queue_int(1);
    EXPECT_NEAR(RunUntil(ZUNoticeBar::MODE_ANI::START), 1.0, 0.05);
    EXPECT_FLOAT_EQ(Bar().GetTextWidth(), 1620.0f);
    EXPECT_EQ(h->color(P("TipsBar/Content/Tip"))->a, 1.0f);
}

TEST_F(WidgetsTest, LongTipSlidesToAQuarterScreenFromTheEdge)
{
    engine::rng().queue_int(1); // 60 characters
    Bar().StartNewNotice();
    RunUntil(ZUNoticeBar::MODE_ANI::SLIDE);
    EXPECT_NEAR(RunUntil(ZUNoticeBar::MODE_ANI::END), 10.0, 0.05);
    // The tip is 1620 wide, so at -810 its far end stands at 810. On a screen 1080 wide that is
    // 270, a quarter, short of the right edge.
    EXPECT_NEAR(Bar()._scroll->content_position().x, -810.0f, 0.5f);
}

TEST_F(WidgetsTest, TouchOnTheTipHoldsItOpaque)
{
    engine::rng().queue_int(0);
    Bar().StartNewNotice();
    RunUntil(ZUNoticeBar::MODE_ANI::END);
    // Half a second into the 2 second fade the tip is partly transparent, which gives the touch
    // something to undo.
    h->advance(0.5);
    ASSERT_LT(h->color(P("TipsBar/Content/Tip"))->a, 1.0f);
    const engine::Rect r = h->screen_rect(P("TipsBar/Content/Tip"));
    h->app().input().touch_down(0, {r.x0 + 20.0f, (r.y0 + r.y1) / 2});
    h->step();
    EXPECT_EQ(Bar().GetMode(), ZUNoticeBar::MODE_ANI::MANUAL);
    EXPECT_EQ(h->color(P("TipsBar/Content/Tip"))->a, 1.0f);
    // Longer than the 4 second hold, so a timer still running under the finger would show up as a
    // change of mode.
    h->advance(5.0); // held: stays
    EXPECT_EQ(Bar().GetMode(), ZUNoticeBar::MODE_ANI::MANUAL);
    h->app().input().touch_up(0);
    h->step();
    // Letting go starts the full hold over again instead of resuming the interrupted fade.
    EXPECT_NEAR(RunUntil(ZUNoticeBar::MODE_ANI::END), 4.0, 0.05);
}

class TextEffectTest : public MainScreenFixture {
protected:
    void SetUp() override
    {
        // Must run first, because the harness used on the next line comes from the base fixture.
        MainScreenFixture::SetUp();
        h->build([this] {
            auto& obj = engine::create_object("Effect", engine::find_path("IdleGameUI"));
            auto& label = engine::create_object("Label", &obj).add_component<engine::Text>();
            effect = &obj.add_component<TextEffect>();
            // Set inside the build call so that the effect has its label before the first step
            // runs.
            effect->_effectT = &label;
        });
        h->step();
    }
    std::string Label() { return h->text("IdleGameUI/Effect/Label"); }
    engine::Color Colour() { return *h->color("IdleGameUI/Effect/Label"); }
    TextEffect* effect = nullptr;
};

TEST_F(TextEffectTest, ShowsTheChangeAndFadesAway)
{
    EXPECT_EQ(Colour().a, 0.0f);
    // The argument is the new value, not the change. With nothing assigned the effect counts from
    // zero, so 1500 shows as +1500, and the later 500 shows as -1000.
    effect->RunEffect(ZUDouble(1500));
    EXPECT_EQ(Label(), "+" + ZUDouble(1500).GetStringNum());
    EXPECT_EQ(Colour(), TextEffect::UP_COLOR);
    EXPECT_TRUE(effect->IsRun());
    const float y0 = h->find("IdleGameUI/Effect/Label")->local_position().y;
    h->advance(1.1);
    EXPECT_NEAR(h->find("IdleGameUI/Effect/Label")->local_position().y, y0 + 10.0f, 0.01f);
    ASSERT_TRUE(h->run_until([&] { return !effect->IsRun(); }, 600));
    EXPECT_EQ(Colour().a, 0.0f);
    EXPECT_EQ(Colour().r, 1.0f);

    effect->RunEffect(ZUDouble(500));
    EXPECT_EQ(Label(), "-" + ZUDouble(1000).GetStringNum());
    EXPECT_EQ(Colour(), TextEffect::DOWN_COLOR);

    // Equal: nothing at all.
    h->run_until([&] { return !effect->IsRun(); }, 600);
    effect->RunEffect(ZUDouble(500));
    EXPECT_FALSE(effect->IsRun());
    EXPECT_EQ(Colour().a, 0.0f);
}

TEST_F(TextEffectTest, TimeChangesShowClockTexts)
{
    // Sets the starting value without showing anything. Going from 100 to 40 is then 60 seconds
    // down, shown as "-01:00", and going back is "+01:00".
    effect->AssignInt(100);
    effect->RunEffectInt(40);
    EXPECT_EQ(Label(), "-01:00");
    EXPECT_EQ(Colour(), TextEffect::DOWN_COLOR);
    effect->RunEffectInt(100);
    EXPECT_EQ(Label(), "+01:00");
    // Assign moves the base to 9, so running with 9 is no change and the old text stays on the
    // label.
    effect->Assign(ZUDouble(9));
    effect->RunEffect(ZUDouble(9));
    EXPECT_EQ(Label(), "+01:00");
}

TEST(ZUNotifierTest, ReportsOnceWithTheLastOption)
{
    ZUNotifier n;
    int32_t option = 5;
    EXPECT_FALSE(n.Check(option));
    // With nothing pending, Check overwrites the caller's 5 with -1, so the option means something
    // only when it returns true.
    EXPECT_EQ(option, -1);
    n.Notify(3);
    // Two notices before a check merge into one and the later option wins. A successful check uses
    // the notice up, and ForceOff drops one that was not yet read.
    n.Notify(7);
    EXPECT_TRUE(n.Check(option));
    EXPECT_EQ(option, 7);
    EXPECT_FALSE(n.Check(option));
    n.Notify(1);
    n.ForceOff();
    EXPECT_FALSE(n.Check(option));
}

TEST_F(WidgetsTest, SmallWidgets)
{
    CircleProgressBar* bar = nullptr;
    ZUCircleLine* line = nullptr;
    ZUAudioRandomPlayer* player = nullptr;
    h->build([&] {
        auto& root = *engine::find_path("IdleGameUI");
        auto& a = engine::create_object("Radial", &root);
        a.add_component<engine::Image>();
        bar = &a.add_component<CircleProgressBar>();
        // A full turn takes 2 seconds, so the cutoff is about 0.5 after one second.
        bar->timeToComplete = 2;
        line = &engine::create_object("Line", &root).add_component<ZUCircleLine>();
        line->segments = 4;
        line->xradius = 10.0f;
        line->yradius = 5.0f;
        auto& s = engine::create_object("Sound", &root);
        s.add_component<engine::AudioSource>();
        player = &s.add_component<ZUAudioRandomPlayer>();
    });
    h->step();
    h->advance(1.0);
    EXPECT_NEAR(bar->GetCutoff(), 0.5f, 0.02f);
    h->advance(1.5);
    EXPECT_GE(bar->GetCutoff(), 1.0f);
    // The bar stops on the first frame at or past 1. A frame adds about 0.008, so the overshoot
    // stays below 0.02, and no task is left running.
    EXPECT_LT(bar->GetCutoff(), 1.02f);
    EXPECT_EQ(h->task_count("IdleGameUI/Radial"), 0u);

    // Four segments need five points, the last one landing on the first to close the ellipse. The
    // points start at 20 degrees, with sine for x and cosine for y, so the first is near (3.42,
    // 4.70).
    ASSERT_EQ(line->GetPoints().size(), 5u);
    EXPECT_NEAR(line->GetPoints()[0].x, 10.0f * std::sin(20.0f * 3.14159265f / 180.0f), 1e-4f);
    EXPECT_NEAR(line->GetPoints()[0].y, 5.0f * std::cos(20.0f * 3.14159265f / 180.0f), 1e-4f);
    EXPECT_EQ(line->GetPoints()[0].z, -1.0f);
    EXPECT_NEAR(line->GetPoints()[4].x, line->GetPoints()[0].x, 1e-4f);

    const size_t sounds = h->audio().size();
    player->RandomPlay();
    // An empty list must play nothing instead of picking from it; with two names, one call plays
    // one sound.
    EXPECT_EQ(h->audio().size(), sounds);
    player->m_audios = {"sfx/a", "sfx/b"};
    player->RandomPlay();
    ASSERT_EQ(h->audio().size(), sounds + 1);
    EXPECT_FLOAT_EQ(h->audio().back().volume, 0.4f);
}

TEST(ScreenSizingTest, FontAndCameraFollowTheScreenWidth)
{
    EXPECT_EQ(FontResizer::FontSizeFor(1080, 22), 37);
    // The height is scaled to a width of 640 and rounded to a whole pixel: 1920 * 640 / 1080 is
    // 1137.8, so 1138, and half of that at 100 pixels per unit is 5.69. For 2340 it is 1387,
    // giving 6.935.
    EXPECT_FLOAT_EQ(ScaleWidthCamera::HalfHeightFor(1080, 1920, 640, 100.0f), 5.69f);
    EXPECT_FLOAT_EQ(ScaleWidthCamera::HalfHeightFor(1080, 2340, 640, 100.0f), 6.935f);
}

TEST_F(WidgetsTest, ButtonsRestyleAndGrey)
{
    DisableButton* grey = nullptr;
    GeneralBtn* general = nullptr;
    h->build([&] {
        auto& root = *engine::find_path("IdleGameUI");
        auto& b = engine::create_object("Grey", &root);
        grey = &b.add_component<DisableButton>();
        grey->_btn = &b.add_component<engine::Button>();
        grey->_T1 = &engine::create_object("T1", &b).add_component<engine::Text>();
        auto& g = engine::create_object("General", &root);
        g.add_component<engine::Image>();
        g.add_component<engine::Button>();
        general = &g.add_component<GeneralBtn>();
        general->_titleT = &engine::create_object("Title", &g).add_component<engine::Text>();
        general->_subObj = &engine::create_object("Sub", &g);
        general->_subT = &engine::create_object("SubT", general->_subObj.get()).add_component<engine::Text>();
        general->_icon = &engine::create_object("Icon", general->_subObj.get()).add_component<engine::Image>();
        general->_imgPurpleNormal = "btn/purple";
        general->_token_dia = "icon/dia";
    });
    h->step();
    grey->Interactable(false);
    EXPECT_FALSE(h->interactable("IdleGameUI/Grey"));
    EXPECT_EQ(*h->color("IdleGameUI/Grey/T1"), DisableButton::GREY);
    grey->Interactable(true);
    EXPECT_EQ(*h->color("IdleGameUI/Grey/T1"), engine::Color::white());

    int clicks = 0;
    general->Reset(GeneralBtn::TYPE::PUPPLE, "Buy", std::string("100"), TOKEN::DIAMOND, [&] { ++clicks; });
    EXPECT_EQ(h->text("IdleGameUI/General/Title"), "Buy");
    EXPECT_EQ(h->sprite("IdleGameUI/General"), "btn/purple");
    EXPECT_TRUE(h->active("IdleGameUI/General/Sub/Icon"));
    EXPECT_EQ(h->sprite("IdleGameUI/General/Sub/Icon"), "icon/dia");
    // With a price below it, the title keeps to the upper half of the button.
    EXPECT_EQ(h->find("IdleGameUI/General/Title")->rect().anchor_min.y, 0.5f);
    general->Reset(GeneralBtn::TYPE::COMMON, "Ok", std::nullopt, TOKEN::GOLD, [&] { clicks += 10; });
    EXPECT_FALSE(h->active("IdleGameUI/General/Sub"));
    EXPECT_EQ(h->find("IdleGameUI/General/Title")->rect().anchor_min.x, 0.1f);
    ASSERT_TRUE(h->click("IdleGameUI/General"));
    // Reset replaces the click handler: had the first one stayed attached, the count would be 11.
    EXPECT_EQ(clicks, 10);
    // This token shows its price without an icon, and an empty handler is accepted.
    general->Reset(GeneralBtn::TYPE::COMMON, "Ok", std::string("5"), TOKEN::HONOR, {});
    EXPECT_FALSE(h->active("IdleGameUI/General/Sub/Icon"));
}

} // namespace
} // namespace main_test
