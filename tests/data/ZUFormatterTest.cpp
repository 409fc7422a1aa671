#include "data/ZUFormatter.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

TEST(ZUFormatter, TimeHMS) {
    const std::pair<int32_t, const char*> cases[] = {
        {0, "00:00"}, {59, "00:59"}, {61, "01:01"}, {3599, "59:59"},
        {3600, "1:00:00"}, {90061, "25:01:01"},  // hours not limited to 24
        {-5, "00:-05"}, {-3599, "-59:-59"}, {-3661, "-1:-01:-01"},  // remainders keep the sign
    };
    for (const auto& [secs, text] : cases)
        EXPECT_EQ(ZUFormatter::GetFormatedTimeHMS(secs), text) << secs;
}

TEST(ZUFormatter, DayTime) {
    const std::pair<int32_t, const char*> cases[] = {
        {59, "59"}, {0, "00"}, {60, "01:00"}, {90061, "1d 01:01:01"},
        {86400, "1d 00"}, {86460, "1d 01:00"}, {3601, "01:01"},  // zero groups are left out
    };
    for (const auto& [secs, text] : cases)
        EXPECT_EQ(ZUFormatter::GetFormatedDayTime(secs), text) << secs;
}

// A text table with a missing key falls back to the key, as the data manager does.
ZUFormatter::TextLookup FakeTexts() {
    static const std::map<std::string, std::string, std::less<>> table = {
        {"in1min", "just now"}, {"inMin", "{0} min ago"}, {"inHour", "{0} h ago"},
        {"inDay", "{0} d ago ({0})"}, {"longTimeAgo", "long ago"},
        {"afterSoon", "soon"}, {"afterMin", "in {0} min"}, {"afterHour", "in {0} h"},
        {"afterDay", "in {0} d"},
    };
    return [](std::string_view key) {
        auto it = table.find(key);
        return it == table.end() ? std::string(key) : it->second;
    };
}

TEST(ZUFormatter, TimeDiff) {
    const std::pair<int32_t, const char*> cases[] = {
        {-5, "just now"}, {59, "just now"}, {60, "1 min ago"}, {3599, "59 min ago"},
        {3600, "1 h ago"}, {86399, "23 h ago"}, {86400, "1 d ago (1)"},
        {604799, "6 d ago (6)"}, {604800, "long ago"},
    };
    const auto texts = FakeTexts();
    for (const auto& [diff, text] : cases)
        EXPECT_EQ(ZUFormatter::GetFormatedTimeDiff(diff, texts), text) << diff;
}

TEST(ZUFormatter, DateDiff) {
    const std::pair<int32_t, const char*> cases[] = {
        {59, "soon"}, {60, "in 1 min"}, {3600, "in 1 h"}, {86400, "in 1 d"},
        {3463199, "in 40 d"}, {3463200, "longTimeAfter"},  // missing text: the key
    };
    const auto texts = FakeTexts();
    for (const auto& [diff, text] : cases)
        EXPECT_EQ(ZUFormatter::GetFormatedDateDiff(diff, texts), text) << diff;
}

TEST(ZUFormatter, WithoutTextsTheKeysShow) {
    EXPECT_EQ(ZUFormatter::GetFormatedTimeDiff(120, nullptr), "inMin");
    EXPECT_EQ(ZUFormatter::GetFormatedDateDiff(10, nullptr), "afterSoon");
}

} // namespace
