// The deck strings PVP decks travel in: writing the own deck, reading an
// opponent's (a broken entry never throws; what was read before it stays).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/testing/TestHarness.h"
#include "modes/PvpDeckString.h"

namespace {

using Entries = std::vector<std::pair<int, int>>;

Entries Read(const std::string& text)
{
    Entries out;
    for (const PvpEnemyData& e : PvpDeckString::Read(text))
        out.emplace_back(e._index, e._level);
    return out;
}

TEST(PvpDeckString, WritesEntriesWithoutGaps)
{
    EXPECT_EQ(PvpDeckString::Write({{3, 120}, {17, 95}}), "[3:120,17:95]");
    EXPECT_EQ(PvpDeckString::Write({{0, 0}}), "[0:0]");
    EXPECT_EQ(PvpDeckString::Write({}), "[]");
}

TEST(PvpDeckString, ReadsWhatItCanOfAnOpponentsDeck)
{
    struct Case {
        const char* text;
        Entries entries;
    };
    const Case cases[] = {
        {"[3:120,17:95]", {{3, 120}, {17, 95}}},
        {"[]", {}},
        {"", {}},
        {"[[3:1]]", {{3, 1}}},           // every leading "[" and trailing "]" goes
        {"[5:10,7,8:2]", {{5, 10}, {8, 2}}}, // a piece without a colon is skipped
        {"[5:10,1:2:3,8:2]", {{5, 10}, {8, 2}}}, // so is one with two
        {"[5:10,x:3,7:2]", {{5, 10}}},   // a kind that is no number ends the string
        {"[5:10,7:,8:2]", {{5, 10}}},
        {"[5:10,7:99999999999]", {{5, 10}}}, // past the int range
        {"[-1:5, +2:3]", {{-1, 5}, {2, 3}}}, // signs and spaces read as numbers do
        {"[,,3:1,]", {{3, 1}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Read(c.text), c.entries) << c.text;
}

TEST(PvpDeckString, AStringThatStopsEarlyIsLoggedWholeForTheServer)
{
    engine::testing::TestHarness h;
    Read("[5:10,x:3,7:2]");
    EXPECT_TRUE(h.log_contains(" Exception: "));
    EXPECT_TRUE(h.log_contains(" Log to server :[5:10,x:3,7:2]"));
}

} // namespace
