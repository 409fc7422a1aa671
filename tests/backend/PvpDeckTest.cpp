// What an uploaded deck must be before other players meet it, and the rules
// of the league's numbers.
#include "backend/pvp/PvpDeck.h"
#include "backend/pvp/PvpRules.h"

#include <gtest/gtest.h>

namespace backend {
namespace {

using Kind = PvpDeck::Kind;

TEST(PvpDeck, StoresOnlyDecksOfTheExactFormAndTheGamesRanges)
{
    const PvpCatalogue& c = PvpCatalogue::Default();
    struct Case {
        const char* text;
        Kind kind;
        bool ok;
    };
    const Case cases[] = {
        {"[3:120,17:95]", Kind::MINIONS, true},
        {"[]", Kind::MINIONS, true},
        {"[143:3000]", Kind::MINIONS, true},
        {"[144:1]", Kind::MINIONS, false},    // no such kind
        {"[3:3001]", Kind::MINIONS, false},   // past the reinforcement cap
        {"[3:-1]", Kind::MINIONS, false},
        {"[+3:1]", Kind::MINIONS, false},
        {"[ 3:1]", Kind::MINIONS, false},
        {"[3:1,]", Kind::MINIONS, false},
        {"[3:1,,4:1]", Kind::MINIONS, false},
        {"[3]", Kind::MINIONS, false},
        {"[3:1:2]", Kind::MINIONS, false},
        {"[x:3]", Kind::MINIONS, false},
        {"3:1", Kind::MINIONS, false},
        {"", Kind::MINIONS, false},
        {"[3:1,3:1,3:1,3:1,3:1,3:1,3:1,3:1,3:1,3:1,3:1,3:1]", Kind::MINIONS, true},
        {"[3:1,3:1,3:1,3:1,3:1,3:1,3:1,3:1,3:1,3:1,3:1,3:1,3:1]", Kind::MINIONS, false}, // 13 on a deck of 12
        {"[79:20]", Kind::RELICS, true},
        {"[80:1]", Kind::RELICS, false},
        {"[0:21]", Kind::RELICS, false},
        {"[9:9,0:0,5:3]", Kind::MAGICS, true},
        {"[9:10]", Kind::MAGICS, false},      // levels are 0-based, 0..9
        {"[10:0]", Kind::MAGICS, false},
        {"[1:0,2:0,3:0,4:0]", Kind::MAGICS, false}, // three slots
        {"[1:0,1:2]", Kind::MAGICS, false},   // one magic in two slots
    };
    for (const Case& k : cases)
        EXPECT_EQ(PvpDeck::Parse(k.text, k.kind, c).has_value(), k.ok) << k.text;

    const auto deck = PvpDeck::Parse("[3:120,17:95]", Kind::MINIONS, c);
    ASSERT_TRUE(deck);
    EXPECT_EQ(PvpDeck::Write(*deck), "[3:120,17:95]");
    EXPECT_EQ(PvpDeck::Write({}), "[]");
    // Leading zeros are read as decimals and written without them.
    EXPECT_EQ(PvpDeck::Write(*PvpDeck::Parse("[03:007]", Kind::MINIONS, c)), "[3:7]");
}

TEST(PvpDeck, NationCodesAreTwoLettersOrDigitsElse00)
{
    const std::pair<const char*, const char*> cases[] = {
        {"KR", "KR"}, {"jp", "jp"}, {"0A", "0A"}, {"K", "00"}, {"KRW", "00"}, {"..", "00"},
        {"/x", "00"}, {"<b", "00"}, {"", "00"}, {"\xC3\xA9", "00"}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(PvpDeck::Nation(in), out) << in;
}

TEST(PvpDeck, ShopCountersMustBeTheShopsIndexesWithCounts)
{
    EXPECT_EQ(PvpDeck::ShopCounters(R"({"0":1,"41":3})", 42), R"({"0":1,"41":3})");
    EXPECT_EQ(PvpDeck::ShopCounters("{}", 42), "{}");
    for (const char* bad : {R"({"42":1})", R"({"0":-1})", R"({"x":1})", R"({"0":"1"})", "[1,2]", "not json"})
        EXPECT_FALSE(PvpDeck::ShopCounters(bad, 42)) << bad;
}

TEST(PvpRules, GroundsFollowTheRatingLadder)
{
    const std::pair<int64_t, int64_t> cases[] = {{0, 1},   {799, 1},   {800, 2},    {1000, 4},
                                                 {2399, 17}, {2400, 18}, {99999, 18}, {-50, 1}};
    for (const auto& [rating, ground] : cases)
        EXPECT_EQ(PvpRules::GroundOf(rating), ground) << rating;
    for (int64_t g = 1; g <= PvpRules::MAX_GROUND; ++g) {
        EXPECT_EQ(PvpRules::GroundOf(PvpRules::GroundMinRating(g)), g);
        EXPECT_EQ(PvpRules::GroundOf(PvpRules::GroundMaxRating(g)), g);
    }
}

TEST(PvpRules, OneBattleMovesTheRatingBoundedly)
{
    // Even odds: half the factor either way.
    EXPECT_EQ(PvpRules::WinRating(1000, 1000), PvpRules::K_FACTOR / 2);
    EXPECT_EQ(PvpRules::LoseRating(1000, 1000), PvpRules::K_FACTOR / 2);
    // A claimed win over a far stronger deck gains the cap, no more.
    EXPECT_EQ(PvpRules::WinRating(800, 2400), PvpRules::MAX_RATING_GAIN);
    // Beating a far weaker deck still counts for something.
    EXPECT_EQ(PvpRules::WinRating(2400, 800), 1);
    EXPECT_EQ(PvpRules::TopReward(1), 1000);
    EXPECT_EQ(PvpRules::TopReward(3), 500);
    EXPECT_EQ(PvpRules::TopReward(100), 100);
    EXPECT_EQ(PvpRules::TopReward(101), 0);
}

} // namespace
} // namespace backend
