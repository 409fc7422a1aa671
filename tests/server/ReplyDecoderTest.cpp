// Reading reply payloads: both shapes, texts kept whole, failures reported.
#include <gtest/gtest.h>

#include "server/ZUReplyDecoder.h"

namespace {

// Runs reply payloads through ZUReplyDecoder::Decode and checks both outcomes: an object with its
// text intact, or no object and an error message. The table covers a plain object, an object
// wrapped in a JSON string, and a wrapped object whose inner quotes were never escaped. A separate
// test builds payloads around the nesting limit and checks that the limit itself is named as the
// cause.
struct DecodeCase {
    const char* name;
    const char* payload;
    // Expected "txt" member; null: decoding must fail.
    const char* txt;
};

const DecodeCase kCases[] = {
    {"plain", R"({"result":1,"txt":"hello"})", "hello"},
    {"wrapped in a string", R"("{\"result\":1,\"txt\":\"hello\"}")", "hello"},
    {"utf8 kept", R"({"result":1,"txt":"블럭 ありがとう"})", "블럭 ありがとう"},
    {"unicode escape in a plain object", R"({"result":1,"txt":"\uD55C"})", "한"},
    {"unicode escape inside a wrapped object", R"("{\"result\":1,\"txt\":\"\\uD55C\"}")", "한"},
    {"escaped quote survives", R"({"result":1,"txt":"say \"hi\""})", "say \"hi\""},
    {"backtick stays a backtick", R"({"result":1,"txt":"ab`"})", "ab`"},
    {"backslash stays a backslash", R"({"result":1,"txt":"a\\b"})", "a\\b"},
    {"hand-written quotes without escapes", R"("{"result":1,"txt":"x"}")", "x"},
    {"not json", "<html>Bad Gateway</html>", nullptr},
    {"array", "[1,2]", nullptr},
    {"wrapped text that is not an object", R"("just text")", nullptr},
    {"number", "42", nullptr},
    {"empty", "", nullptr},
    {"truncated", R"({"result":1,"txt":"hel)", nullptr},
};

class ReplyDecoderCases : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(ReplyDecoderCases, Decode)
{
    const DecodeCase& c = GetParam();
    const ZUReplyDecoder::Result r = ZUReplyDecoder::Decode(c.payload);
    // A failure must be told by both parts of the result: no dict, and an error that is not empty.
    if (!c.txt) {
        EXPECT_FALSE(r.dict.has_value());
        EXPECT_FALSE(r.error.empty());
        return;
    }
    ASSERT_TRUE(r.dict.has_value()) << r.error;
    EXPECT_TRUE(r.dict->is_object());
    EXPECT_EQ((*r.dict)["result"], 1);
    EXPECT_EQ((*r.dict)["txt"].get<std::string>(), c.txt);
}

INSTANTIATE_TEST_SUITE_P(Payloads, ReplyDecoderCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DecodeCase>& info) {
                             std::string n;
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter's name, so "utf8 kept" becomes "utf8_kept". Two names
                             // must not become equal this way.
                             for (const char* p = info.param.name; *p; ++p)
                                 n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return n;
                         });

std::string Nested(int levels, const std::string& inner = "1")
{
    // The object itself is the first level, so levels - 1 brackets follow: Nested(3) ends in
    // "a":[[1]]}. levels must be at least 1.
    return "{\"result\":1,\"txt\":\"deep\",\"a\":" + std::string(static_cast<size_t>(levels - 1), '[') + inner
           + std::string(static_cast<size_t>(levels - 1), ']') + "}";
}

TEST(ReplyDecoderDepth, NestingPastTheLimitIsUnreadableWithoutParsingIt)
{
    const int limit = ZUReplyDecoder::MAX_DEPTH;
    EXPECT_TRUE(ZUReplyDecoder::Decode(Nested(limit)).dict.has_value());
    // Brackets inside texts are not nesting.
    EXPECT_TRUE(ZUReplyDecoder::Decode(Nested(limit, "\"" + std::string(500, '[') + "\\\"{\"")).dict.has_value());

    for (const std::string& deep : {Nested(limit + 1), Nested(300000),
                                    // the same inside a wrapping string, and in the hand-written shape
                                    engine::json::Json(Nested(5000)).dump(), "\"" + Nested(5000) + "\""}) {
        const ZUReplyDecoder::Result r = ZUReplyDecoder::Decode(deep);
        EXPECT_FALSE(r.dict.has_value()) << deep.substr(0, 40);
        // Tells a refusal for depth from an ordinary parse failure, which would also leave dict
        // empty.
        EXPECT_NE(r.error.find("deeper"), std::string::npos) << r.error;
    }
}

} // namespace
