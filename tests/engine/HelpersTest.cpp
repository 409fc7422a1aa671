/*
 * Pins down the edge behaviour of the Base64, JSON and text helpers, mostly with tables of input
 * and expected output. The helpers report bad input through their result: a decode or parse that
 * fails is empty, a JSON accessor falls back to its default, and a format item that cannot be
 * filled stays in the text. Several JSON cases feed very deep nesting, which has to be caught by a
 * scan of the raw text before a recursive parser sees it.
 */
#include <gtest/gtest.h>

#include "engine/Base64.h"
#include "engine/Json.h"
#include "engine/Text.h"

namespace {

TEST(Base64, Rfc4648Vectors)
{
    // Three bytes make four characters, so "foob" is one full group, Zm9v, plus one byte padded to
    // Zg==. The last case passes its length of 3 because a plain C string would end at the zero
    // byte.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"}, {std::string("\xff\xfe\x00", 3), "//4A"}};
    for (auto& [plain, encoded] : cases) {
        EXPECT_EQ(engine::base64::encode(plain), encoded);
        auto back = engine::base64::decode(encoded);
        ASSERT_TRUE(back) << encoded;
        EXPECT_EQ(std::string(back->begin(), back->end()), plain);
    }
}

TEST(Base64, StrictDecoderRefuses)
{
    // Besides bad length, padding and alphabet, leftover bits must be zero: in "Zh==" the h is 33,
    // binary 100001, and its low four bits belong to no byte.
    for (const char* bad : {"Zg=", "Zg", "Zm9", "Z===", "Zg==Zg==", "Zm9v\n", "Zm-v", "Zm_v", "Zh==", "Zm9=",
                            "=Zm9", "Zm=v"})
        EXPECT_FALSE(engine::base64::decode(bad)) << bad;
}

namespace json = engine::json;

TEST(Json, AccessorsNeverThrow)
{
    auto j = json::parse(R"({"req":"12","n":3.0,"f":2.5,"big":5000000000,"neg":-1,"s":"x","b":1,
                             "t":"true","o":"{\"a\":1}","arr":[1,2],"nul":null})");
    ASSERT_TRUE(j);
    EXPECT_EQ(json::get_int(*j, "req"), 12);
    // A whole 3.0 counts as an integer, while 2.5 gives the default instead of being cut to 2.
    // 5000000000 is above the 32-bit maximum of 2147483647, so only the 64-bit read returns it.
    EXPECT_EQ(json::get_int(*j, "n"), 3);
    EXPECT_EQ(json::get_int(*j, "f", -9), -9);
    EXPECT_EQ(json::get_int(*j, "big", -9), -9);
    EXPECT_EQ(json::get_int64(*j, "big"), 5000000000LL);
    EXPECT_EQ(json::get_uint32(*j, "neg", 4), 4u);
    EXPECT_EQ(json::get_int(*j, "s"), 0);
    EXPECT_EQ(json::get_int(*j, "missing"), 0);
    EXPECT_EQ(json::get_text(*j, "n"), "3.0");
    EXPECT_EQ(json::get_text(*j, "arr"), "");
    EXPECT_TRUE(json::get_bool(*j, "b"));
    EXPECT_TRUE(json::get_bool(*j, "t"));
    EXPECT_FALSE(json::get_bool(*j, "s"));
    // The value of "o" is a text that holds JSON; get_object parses it, so nested messages sent as
    // strings read like real objects.
    EXPECT_EQ(json::get_int(json::get_object(*j, "o"), "a"), 1);
    EXPECT_TRUE(json::get_object(*j, "arr").empty());
    EXPECT_EQ(json::get_array(*j, "arr").size(), 2u);
    EXPECT_FALSE(json::has(*j, "missing"));
    EXPECT_TRUE(json::has(*j, "nul"));
    // Not an object at all.
    EXPECT_EQ(json::get_int(json::Json::array(), "x", 5), 5);
    EXPECT_EQ(json::get_text(json::Json(3), "x"), "");
}

TEST(Json, ParseUnwrapsAStringHoldingAnObject)
{
    auto j = json::parse(R"("{\"method\":\"start\"}")");
    ASSERT_TRUE(j);
    EXPECT_EQ(json::get_text(*j, "method"), "start");
    EXPECT_FALSE(json::parse("{broken"));
    // A string whose text is no JSON object stays a string and is not treated as a failure.
    EXPECT_TRUE(json::parse("\"plain\"")->is_string());
}

TEST(Json, ParseRefusesNestingPastTheLimitBeforeParsing)
{
    // Builds a number inside the given count of arrays: nested(2) is [[1]].
    const auto nested = [](int levels) { return std::string(levels, '[') + "1" + std::string(levels, ']'); };
    EXPECT_TRUE(json::parse(nested(json::MAX_DEPTH)));
    EXPECT_FALSE(json::parse(nested(json::MAX_DEPTH + 1)));
    EXPECT_FALSE(json::parse(nested(10000)));
    EXPECT_FALSE(json::parse(R"({"a":)" + nested(1000000) + "}"));
    // Wrapped in a string: the inner text is not unwrapped.
    const auto wrapped = json::parse(json::Json(nested(500)).dump());
    // The outer document is one flat string, so it parses; only the unwrapping step meets the
    // depth limit.
    ASSERT_TRUE(wrapped);
    EXPECT_TRUE(wrapped->is_string());
    EXPECT_TRUE(json::too_deep(nested(json::MAX_DEPTH + 1)));
    // Brackets inside a text do not count, so the real depth here is 1.
    EXPECT_FALSE(json::too_deep(R"({"t":"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["})"));
}

TEST(Json, ValueConversionKeepsOrder)
{
    auto j = json::parse(R"({"z":1,"a":[true,2.5,"x"],"u":18446744073709551615})");
    engine::Value v = json::to_value(*j);
    ASSERT_EQ(v.as_map().size(), 3u);
    // Sorting the keys would put "a" first, so "z" in front shows that document order is kept.
    EXPECT_EQ(v.as_map()[0].first, "z");
    EXPECT_EQ(v["z"].kind(), engine::Value::Kind::Int64);
    EXPECT_EQ(v["a"][1].as_double(), 2.5);
    // 18446744073709551615 is 2^64 - 1, too large for Int64.
    EXPECT_EQ(v["u"].kind(), engine::Value::Kind::UInt64);
    EXPECT_EQ(json::from_value(v).dump(), j->dump());
}

TEST(Json, RedactionMasksSecretsAtAnyDepth)
{
    std::string out = json::redact_json(R"({"method":"load","code":"ABC123","inner":{"did":"dev","data":"save"}})");
    EXPECT_EQ(out, R"({"method":"load","code":"***","inner":{"did":"***","data":"***"}})");
    // The closing brace is missing, so there is no parsed tree to mask, yet the code must still
    // not appear in the output.
    std::string broken = json::redact_json(R"({"code":"ABC123")");
    EXPECT_EQ(broken.find("ABC123"), std::string::npos);
    // Too deep to walk: neither parsed nor shown.
    const std::string deep = R"({"code":"ABC123","a":)" + std::string(300000, '[') + std::string(300000, ']') + "}";
    const std::string shown = json::redact_json(deep);
    EXPECT_EQ(shown.find("ABC123"), std::string::npos);
    EXPECT_NE(shown.find("too deep"), std::string::npos);
}

TEST(Json, NestingDepthSkipsTextsAndStopsPastTheLimit)
{
    // Object, array and inner object make 3; the brackets in "]]]" are text, and the empty object
    // under "c" only reaches level 2.
    EXPECT_EQ(json::nesting_depth(R"({"a":[{"b":"]]]"}],"c":{}})", 64), 3);
    EXPECT_EQ(json::nesting_depth(R"(["[[[\"[[", {"k":"\\"}])", 64), 2) << "escaped quotes and backslashes";
    EXPECT_EQ(json::nesting_depth("", 64), 0);
    // Counting ends at limit + 1, so 11 means "more than 10", not the real depth.
    EXPECT_EQ(json::nesting_depth(std::string(1000000, '['), 10), 11);
}

namespace text = engine::text;

TEST(Text, CompositeFormat)
{
    // Items select arguments by index, so "{1:n0}" skips the 0 and groups 1234567. Doubled braces
    // give literal ones. An index without an argument, an unknown format and an unclosed brace are
    // all copied unchanged.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {text::format("{0}", 5), "5"},
        {text::format("{0}{1}", "a", 2), "a2"},
        {text::format("{0}.{1}{2}", 1, 2, "K"), "1.2K"},
        {text::format("{0:00}", -5), "-05"},
        {text::format("{0:00}", 7), "07"},
        {text::format("{0:000}", 42), "042"},
        {text::format("{1:n0}", 0, 1234567), "1,234,567"},
        {text::format("{0:n0}", -1234.6), "-1,235"},
        {text::format("{0}", 30 * 0.1f), "3"},
        {text::format("{0}", 25 * 0.1f), "2.5"},
        {text::format("{0}", 0.1), "0.1"},
        {text::format("{{0}} {0}", 1), "{0} 1"},
        {text::format("{3}", 1), "{3}"},
        {text::format("{0:zz}", 1), "{0:zz}"},
        {text::format("{0", 1), "{0"},
        {text::format("<color=#FF0000>{0}</color>", "Lv"), "<color=#FF0000>Lv</color>"},
    };
    for (auto& [got, want] : cases)
        EXPECT_EQ(got, want);
}

TEST(Text, Utf16AndEscapes)
{
    // U+FFFD itself is valid, so a validator may not take its presence as a sign of broken input.
    for (const char* ok : {"", "abc", "가나다", "a\xF0\x9F\x98\x80", "\xEF\xBF\xBD"})
        EXPECT_TRUE(text::is_valid_utf8(ok)) << ok;
    for (const char* bad : {"\xFF", "a\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE0\xA4",
                            "\xF0\x9F\x98"})
        EXPECT_FALSE(text::is_valid_utf8(bad)) << "overlong, surrogate, past U+10FFFF, cut or stray";
    EXPECT_EQ(text::utf16_length("abc"), 3u);
    EXPECT_EQ(text::utf16_length("가나다"), 3u);
    EXPECT_EQ(text::utf16_length("a\xF0\x9F\x98\x80"), 3u); // emoji = surrogate pair
    // Each byte that is not valid UTF-8 counts as one unit here.
    EXPECT_EQ(text::utf16_length("\xff\xfe"), 2u);
    EXPECT_TRUE(text::has_non_bmp("\xF0\x9F\x98\x80"));
    EXPECT_FALSE(text::has_non_bmp("가"));
    EXPECT_EQ(text::escape_url("a b/가~"), "a%20b%2F%EA%B0%80~");
    std::string esc = text::escape_rich_text("<color=red>x");
    // A zero-width space after "<" keeps the text from being read as a tag. The literal is split
    // because the "c" of "color" is a hex digit and would extend the \x8B escape.
    EXPECT_EQ(esc, "<\xE2\x80\x8B" "color=red>x");
    // strip_tags drops the real tags and also the zero-width space, so escaped text comes back as
    // it was typed.
    EXPECT_EQ(text::strip_tags("<color=#FF0000>Lv</color> " + esc), "Lv <color=red>x");
}

TEST(Text, RoundHalfToEven)
{
    // Ties go to the even neighbour: 1.5 and 2.5 both become 2, where std::round would make 3 of
    // the latter.
    const std::vector<std::pair<double, int64_t>> cases = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2},
                                                           {2.4, 2}, {2.6, 3}, {-2.6, -3}};
    for (auto [v, want] : cases)
        EXPECT_EQ(text::nint(v), want) << v;
}

} // namespace
