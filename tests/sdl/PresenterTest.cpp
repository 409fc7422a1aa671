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
