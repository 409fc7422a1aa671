#include <gtest/gtest.h>

#include "engine/sdl/RichText.h"

using engine::Color;
using engine::sdl::RichText;
using engine::sdl::TextRun;

namespace {

constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

Color rgba(int r, int g, int b, int a = 255) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

} // namespace

TEST(RichText, ParsesTheColourTagForms)
{
    struct Case {
        const char* raw;
        std::vector<TextRun> runs;
    };
    const Case cases[] = {
        {"plain", {{"plain", std::nullopt}}},
        {"<color=#FF0000>red</color>", {{"red", kRed}}},
        {"<color=#ff0000ff>red</color>", {{"red", kRed}}},
        {"<color=\"#DDA65F80\">x</color>", {{"x", rgba(0xDD, 0xA6, 0x5F, 0x80)}}},
        {"{0}: <color=#ffffff>{1}</color>!", {{"{0}: ", std::nullopt}, {"{1}", Color::white()}, {"!", std::nullopt}}},
        // Nested: the inner colour ends and the outer one is back.
        {"<color=#FF0000>a<color=#00FF00>b</color>c</color>",
         {{"a", kRed}, {"b", rgba(0, 255, 0)}, {"c", kRed}}},
        // A tag never closed keeps its colour to the end; a stray close is dropped.
        {"a<color=#FF0000>b", {{"a", std::nullopt}, {"b", kRed}}},
        {"a</color>b", {{"ab", std::nullopt}}},
        // Not colour tags: literal.
        {"1 < 2 <b>x</b>", {{"1 < 2 <b>x</b>", std::nullopt}}},
        {"<color=#GG0000>x</color>", {{"<color=#GG0000>x", std::nullopt}}},
        {"<color=#FF00>x", {{"<color=#FF00>x", std::nullopt}}},
        // An escaped name (U+200B after "<") forms no tag.
        {"<\u200Bcolor=#FF0000>x", {{"<\u200Bcolor=#FF0000>x", std::nullopt}}},
        {"", {}},
        {"<color=#FF0000></color>", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RichText::parse(c.raw), c.runs) << c.raw;
}

TEST(RichText, SanitizeReplacesInvalidBytesAndDropsZeroWidthMarks)
{
    struct Case {
        std::string in;
        std::string out;
    };
    const std::string fffd = "\xEF\xBF\xBD";
    const Case cases[] = {
        {"abc", "abc"},
        {"한국어 テスト", "한국어 テスト"},
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},  // outside the basic plane, valid
        {"a\xFFz", "a" + fffd + "z"},
        {"\xC3", fffd},                             // cut short
        {"\xC0\xAF", fffd + fffd},                  // overlong "/"
        {"\xED\xA0\x80", fffd + fffd + fffd},       // a surrogate
        {"<\u200Bcolor", "<color"},
        {"\xEF\xBB\xBFhi", "hi"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RichText::sanitize(c.in), c.out) << c.in;
}
