#include <gtest/gtest.h>

#include "engine/sdl/TextLayout.h"

using engine::sdl::RichText;
using engine::sdl::TextLayout;
using engine::sdl::TextLine;

namespace {

// Every character is 10 wide (code points, not bytes).
float measure(std::string_view s)
{
    float n = 0;
    // UTF-8 continuation bytes (10xxxxxx) are skipped, so the three bytes of "한" count as one
    // character, 10 wide.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80)
            n += 10.0f;
    return n;
}

// Joins the segments of each line, so a colour change does not affect the comparison.
std::vector<std::string> texts(const std::vector<TextLine>& lines)
{
    std::vector<std::string> out;
    for (const auto& l : lines) {
        std::string s;
        for (const auto& seg : l.segments)
            s += seg.text;
        out.push_back(s);
    }
    return out;
}

std::vector<TextLine> wrap(const char* raw, float width) { return TextLayout::wrap(RichText::parse(raw), width, measure); }

} // namespace

TEST(TextLayout, WrapsAtBlanksAndBreaksWhatHasNone)
{
    struct Case {
        const char* raw;
        float width;
        std::vector<std::string> lines;
    };
    // Width 0 means no wrapping. "one two" measures 70, so it still fits at exactly 70 but breaks
    // at 60. An empty input gives no lines, while two newlines in a row keep an empty one.
    const Case cases[] = {
        {"one two three", 0, {"one two three"}},
        {"one two three", 75, {"one two", "three"}},
        {"one two three", 70, {"one two", "three"}},
        {"one two three", 60, {"one", "two", "three"}},
        {"a\nb", 0, {"a", "b"}},
        {"a\n\nb", 100, {"a", "", "b"}},
        // Too long for a line: broken between characters.
        {"abcdefgh", 30, {"abc", "def", "gh"}},
        // CJK characters break anywhere; Hangul words keep to blanks.
        {"日本語のテキスト", 30, {"日本語", "のテキ", "スト"}},
        {"한국 어휘", 40, {"한국", "어휘"}},
        // A colour change inside a word does not make a break.
        {"Lv.<color=#FF0000>12</color> ab", 50, {"Lv.12", "ab"}},
        {"", 100, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(texts(wrap(c.raw, c.width)), c.lines) << c.raw << " @" << c.width;
}

TEST(TextLayout, LineWidthsLeaveOutTrailingBlanksAndKeepColours)
{
    auto lines = wrap("ab   cd", 40);
    ASSERT_EQ(lines.size(), 2u);
    // Counting the three blanks would give 50, more than the limit of 40.
    EXPECT_EQ(lines[0].width, 20.0f);
    EXPECT_EQ(lines[1].width, 20.0f);
    EXPECT_EQ(texts(lines)[1], "cd"); // no blanks at a wrapped line's start

    lines = wrap("x <color=#00FF00>green</color> y", 0);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].segments.size(), 3u);
    EXPECT_FALSE(lines[0].segments[0].color.has_value());
    ASSERT_TRUE(lines[0].segments[1].color.has_value());
    EXPECT_EQ(lines[0].segments[1].text, "green");
    EXPECT_EQ(lines[0].segments[1].color->g, 1.0f);
    // "x ", "green" and " y" have 2 + 5 + 2 characters, so inner blanks count.
    EXPECT_EQ(lines[0].width, 90.0f);
    EXPECT_EQ(TextLayout::width(lines), 90.0f);
}
