#include <gtest/gtest.h>

#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/Presenter.h"

using engine::sdl::FontLibrary;
using engine::sdl::Presenter;

TEST(Presenter, FrameStepIsTheRealTimeCappedAtAThirdOfASecond)
{
    EXPECT_DOUBLE_EQ(Presenter::frame_step(1.0 / 60), 1.0 / 60);
    EXPECT_DOUBLE_EQ(Presenter::frame_step(0.2), 0.2);
    EXPECT_DOUBLE_EQ(Presenter::frame_step(5.0), 1.0 / 3.0);
    EXPECT_DOUBLE_EQ(Presenter::frame_step(-1.0), 0.0);
    EXPECT_DOUBLE_EQ(Presenter::frame_step(std::numeric_limits<double>::quiet_NaN()), 0.0);
}

// Sixty frames a second on the wall clock: each frame is due one frame time
// after the one before, however long drawing took, not a frame time after
// its own start; a stall restarts the schedule instead of rushing frames.
TEST(Presenter, FramesAreDueOnAFixedScheduleOfSixtyASecond)
{
    const double f = Presenter::kFrameTime;
    double due = 100.0;
    for (int i = 0; i < 60; ++i)
        due = Presenter::next_frame_due(due, due + f * 0.6); // drawing took 60 % of the frame
    EXPECT_NEAR(due, 101.0, 1e-9) << "60 frames in one second";
    EXPECT_NEAR(Presenter::next_frame_due(100.0, 100.0 + f * 1.5), 100.0 + f, 1e-12) << "a late frame catches up";
    EXPECT_DOUBLE_EQ(Presenter::next_frame_due(100.0, 105.0), 105.0) << "after a stall: from now";
}

TEST(Presenter, OnlyWebAndMailAddressesGoToTheDesktop)
{
    struct Case {
        const char* url;
        bool open;
    };
    const Case cases[] = {
        {"https://example.com/terms", true},
        {"HTTP://example.com", true},
        {"mailto:help@example.com", true},
        {"market://details?id=x", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--arg", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Presenter::may_open_url(c.url), c.open) << c.url;
    EXPECT_FALSE(Presenter::may_open_url("https://" + std::string(3000, 'a')));
}

TEST(FontLibrary, FaceRegionFollowsTheTextsScriptThenTheLanguage)
{
    struct Case {
        const char* language;
        const char* text;
        const char* region;
    };
    const Case cases[] = {
        {"English", "Hello", "KR"},
        {"English", "안녕하세요", "KR"},
        {"English", "テスト", "JP"},
        {"Japanese", "日本語", "JP"},
        {"Japanese", "漢字と仮名", "JP"},
        {"ChineseTraditional", "繁體中文", "TC"},
        {"ChineseSimplified", "简体中文", "SC"},
        {"Korean", "漢字", "KR"},
        {"English", "漢字", "TC"},
        {"Japanese", "한국어", "KR"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FontLibrary::region_for(c.language, c.text), c.region) << c.language << " " << c.text;
}

TEST(Presenter, FirstWindowFitsTheDisplaysUsableArea)
{
    struct Case {
        int usable_w, usable_h, w, h;
    };
    const Case cases[] = {
        {1920, 1200, 540, 960},  // fits: the preferred size
        {1366, 768, 388, 691},   // a laptop: 90 % of the height, 9:16
        {1280, 1024, 518, 921},
        {400, 1080, 360, 640},   // a narrow display limits the width
        {0, 0, 540, 960},        // unknown display
    };
    for (const auto& c : cases) {
        auto b = Presenter::first_window_size(c.usable_w, c.usable_h);
        EXPECT_EQ(b.w, c.w) << c.usable_w << " x " << c.usable_h;
        EXPECT_EQ(b.h, c.h) << c.usable_w << " x " << c.usable_h;
        if (c.usable_h > 0) {
            EXPECT_LE(b.h, c.usable_h * 9 / 10);
            EXPECT_LE(b.w, c.usable_w * 9 / 10);
        }
    }
}

TEST(Presenter, ScreenIsLetterboxedToPortraitInAnyWindow)
{
    struct Case {
        int out_w, out_h;
        int x, y, w, h;
    };
    // A 540 x 960 screen in windows of other sizes and aspects.
    const Case cases[] = {
        {540, 960, 0, 0, 540, 960},
        {405, 720, 0, 0, 405, 720},
        {900, 600, 281, 0, 338, 600},   // landscape: bars left and right
        {540, 1200, 0, 120, 540, 960},  // taller: bars above and below
        {1080, 1920, 0, 0, 1080, 1920},
    };
    for (const auto& c : cases) {
        auto b = Presenter::letterbox(c.out_w, c.out_h, 540, 960);
        EXPECT_EQ(b.x, c.x) << c.out_w << " x " << c.out_h;
        EXPECT_EQ(b.y, c.y) << c.out_w << " x " << c.out_h;
        EXPECT_EQ(b.w, c.w) << c.out_w << " x " << c.out_h;
        EXPECT_EQ(b.h, c.h) << c.out_w << " x " << c.out_h;
    }
    auto p = Presenter::portrait_fit(900, 600);
    EXPECT_EQ(p.w, 337);
    EXPECT_EQ(p.h, 600);
    p = Presenter::portrait_fit(360, 640);
    EXPECT_EQ(p.w, 360);
    EXPECT_EQ(p.h, 640);
}
