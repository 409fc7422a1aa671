#include "data/ZUDouble.h"
#include "data/ZUNumber.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// n groups of "000" under a leading piece: lead × 1000^n.
std::string WithZeroGroups(const std::string& lead, int n)
{
    std::string text = lead;
    for (int i = 0; i < n; ++i) {
        text += ",000";
    }
    return text;
}

TEST(ZUNumberText, StorageAndDisplayTextMatchZUDouble)
{
    struct Case {
        std::string data;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"000", "0"},
        {"001", "1"},
        {"999", "999"},
        {"001,000", "1a"},
        {"001,099", "1a"},
        {"001,234", "1.2a"},
        {"010,000", "10a"},
        {"999,999", "999.9a"},
        {"001,000,000", "1b"},
        {"001,234,567", "1.2b"},
        {"001,234,567,890", "1.2c"},
        {"999,999,999,999,999", "999.9d"},
    };
    for (const auto& c : cases) {
        const ZUNumber n(c.data);
        EXPECT_EQ(n.GetData(), c.data);
        EXPECT_EQ(n.GetStringNum(), c.shown) << c.data;
        // Both number types read and write the same texts.
        const ZUDouble d(c.data);
        EXPECT_EQ(d.GetData(), c.data);
        EXPECT_EQ(d.GetStringNum(), c.shown) << c.data;
    }
    // The top group carries suffix 42 ("P"); beyond that the value has wrapped.
    EXPECT_EQ(ZUNumber(WithZeroGroups("001", 42)).GetStringNum(), "1P");
}

TEST(ZUNumberText, ConstructedFromIntegersAndPairs)
{
    struct Case {
        ZUNumber value;
        std::string data;
    };
    const std::vector<Case> cases = {
        {ZUNumber(1), "001"},
        {ZUNumber(0), "000"},
        {ZUNumber(1234567), "001,234,567"},
        {ZUNumber(-5), "000"},
        {ZUNumber(INT_MAX), "002,147,483,647"},
        {ZUNumber(1000, 1), "001,000,000"},
        {ZUNumber(2500000, 0), "002,500,000"},
        {ZUNumber(INT_MAX, 1), "002,147,483,647,000"},
        {ZUNumber(-5, 1), "000"},
        {ZUNumber(7, -1), "007"},
        {ZUNumber(5, 42), WithZeroGroups("005", 42)},
        {ZUNumber(1000, 42), "000"},  // carried past group 42: lost
        {ZUNumber(1001, 42), WithZeroGroups("001", 42)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.GetData(), c.data);
    }
    // Pairs land as normalised groups.
    const ZUNumber n(1000, 1);
    EXPECT_EQ(n.GetNumIndexAt(0), 0);
    EXPECT_EQ(n.GetNumIndexAt(1), 0);
    EXPECT_EQ(n.GetNumIndexAt(2), 1);
}

TEST(ZUNumberText, ReadingNormalisesOutOfRangePieces)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"0", "000"},
        {"1,2345", "003,345"},
        {"5,-1", "004,999"},
        {"-5", "000"},
        {"1,-1000", "000"},  // exactly 0
        {"1,-1001", "000"},  // negative total
        {"2147483647,2147483647", "002,149,631,130,647"},
        {WithZeroGroups("1", 43), "000"},                            // 1000^43 wraps to 0
        {WithZeroGroups("2,001", 42), WithZeroGroups("001", 42)},    // top piece dropped
        {WithZeroGroups("1,-1", 42), WithZeroGroups("999", 42)},
    };
    for (const auto& [text, data] : cases) {
        ZUNumber n(7);
        n.SetData(text);
        EXPECT_EQ(n.GetData(), data) << text;
        for (int g = 0; g < ZUNumber::NUM; ++g) {
            ASSERT_GE(n.GetNumIndexAt(g), 0) << text;
            ASSERT_LT(n.GetNumIndexAt(g), 1000) << text;
        }
    }
    // A very long text neither crashes nor writes past the groups.
    ZUNumber longText(WithZeroGroups("5", 5000));
    EXPECT_EQ(longText.GetData(), "000");
}

TEST(ZUNumberText, BadTextIsReportedAndChangesNothing)
{
    for (const std::string text : {"", "1,", ",1", "1,,2", "abc", "1.5", "99999999999"}) {
        ZUNumber n(42);
        EXPECT_THROW(n.SetData(text), std::invalid_argument) << text;
        EXPECT_FALSE(n.TrySetData(text)) << text;
        EXPECT_THROW(n.Add(text), std::invalid_argument) << text;
        EXPECT_THROW(n.Sub(text), std::invalid_argument) << text;
        EXPECT_EQ(n.GetData(), "042") << text;
    }
}

TEST(ZUNumberGroups, SingleGroupAccessIsBounded)
{
    ZUNumber n(5);
    EXPECT_TRUE(n.SetNumIndexAt(3, 7));
    EXPECT_EQ(n.GetData(), "007,000,000,005");
    for (auto [index, value] : {std::pair{43, 1}, {-1, 1}, {0, 1000}, {0, -1}, {INT_MAX, 1}}) {
        EXPECT_FALSE(n.SetNumIndexAt(index, value)) << index << " " << value;
    }
    EXPECT_EQ(n.GetData(), "007,000,000,005");
    EXPECT_EQ(n.GetNumIndexAt(-1), 0);
    EXPECT_EQ(n.GetNumIndexAt(43), 0);
}

TEST(ZUNumberArithmetic, AddSubAndAssign)
{
    ZUNumber n;
    n.Add(1234567);
    EXPECT_EQ(n.GetData(), "001,234,567");
    ZUNumber carry(999);
    EXPECT_TRUE(carry.Add(1));
    EXPECT_EQ(carry.GetData(), "001,000");
    EXPECT_TRUE(carry.Sub(1));
    EXPECT_EQ(carry.GetData(), "999");
    carry.Add(std::string("999,999,001"));
    EXPECT_EQ(carry.GetData(), "001,000,000,000");
    carry.Sub(std::string("999,999,999"));
    EXPECT_EQ(carry.GetData(), "001");

    for (int sub : {5, 7}) {
        ZUNumber five(5);
        EXPECT_TRUE(five.Sub(sub));
        EXPECT_EQ(five.GetData(), "000") << "5 - " << sub;
    }

    // A carry out of the top group is dropped.
    ZUNumber top(WithZeroGroups("999", 42));
    top.Add(ZUNumber(1, 42));
    EXPECT_EQ(top.GetData(), "000");

    ZUNumber a(123400998);
    a.AssignIntNum(0);
    EXPECT_EQ(a.GetData(), "000");
    a.AssignIntNum(1);
    EXPECT_EQ(a.GetData(), "001");
    EXPECT_FALSE(a.AssignIntNum(-1));
    EXPECT_EQ(a.GetData(), "001");
    a.AssignNumer(ZUNumber(0));
    EXPECT_EQ(a.GetData(), "000");

    // Copies are independent.
    ZUNumber original(1000);
    ZUNumber copy(original);
    copy.Add(1);
    ZUNumber assigned = original;
    assigned.Sub(1);
    EXPECT_EQ(original.GetData(), "001,000");
    EXPECT_EQ(copy.GetData(), "001,001");
    EXPECT_EQ(assigned.GetData(), "999");
}

TEST(ZUNumberArithmetic, MultiplicationIsExact)
{
    struct Case {
        std::string value;
        int by;
        std::string product;
    };
    const std::vector<Case> cases = {
        {"001,234,567,890", 123, "151,851,850,470"},
        {"001,234", 4321, "005,332,114"},
        {"092,482,759", 4353444, "402,618,512,271,996"},
        {"42,432,234,433,618,271,996", 69696, "002,957,357,011,085,459,085,033,216"},
        {"999,999,999", INT_MAX, "002,147,483,644,852,516,353"},
        {"005", 0, "000"},
        {"005", -3, "000"},
        {WithZeroGroups("001", 42), 1000, "000"},  // shifted past group 42
    };
    for (const auto& c : cases) {
        ZUNumber byInt(c.value);
        byInt.Multiple(c.by);
        EXPECT_EQ(byInt.GetData(), c.product) << c.value << " x " << c.by;
        ZUNumber byNumber(c.value);
        byNumber.Multiple(ZUNumber(c.by));
        EXPECT_EQ(byNumber.GetData(), c.product) << c.value << " x number " << c.by;
    }
    ZUNumber square(std::string("123,456,789,012,345"));
    square.Multiple(ZUNumber(std::string("123,456,789,012,345")));
    EXPECT_EQ(square.GetData(), "015,241,578,753,238,669,120,562,399,025");
}

TEST(ZUNumberArithmetic, ShiftsAndPercentEffects)
{
    ZUNumber n(1234567);
    n.ShiftUnitUp(1);
    EXPECT_EQ(n.GetData(), "001,234,567,000");
    n.ShiftUnitDown(2);
    EXPECT_EQ(n.GetData(), "001,234");
    n.ShiftUnitUp(0);
    n.ShiftUnitDown(-1);
    EXPECT_EQ(n.GetData(), "001,234");
    ZUNumber gone(n);
    gone.ShiftUnitUp(42);
    EXPECT_EQ(gone.GetData(), WithZeroGroups("234", 42));
    gone.ShiftUnitUp(INT_MAX);
    EXPECT_EQ(gone.GetData(), "000");
    n.ShiftUnitDown(INT_MAX);
    EXPECT_EQ(n.GetData(), "000");

    ZUNumber up(1000);
    up.IncreaseEffect(50);
    EXPECT_EQ(up.GetData(), "001,500");
    ZUNumber down(1500);
    down.DecreaseEffect(50);  // 1500 x 666,666 / 10^6
    EXPECT_EQ(down.GetData(), "999");
    ZUNumber half(1000);
    half.DecreaseEffect(-50);
    EXPECT_EQ(half.GetData(), "002,000");
    for (int effect : {0, -100, -150, INT_MIN}) {
        ZUNumber kept(1234);
        kept.DecreaseEffect(effect);
        EXPECT_EQ(kept.GetData(), "001,234") << "effect " << effect;
    }
    ZUNumber zeroed(1234);
    zeroed.IncreaseEffect(-100);
    EXPECT_EQ(zeroed.GetData(), "000");
    ZUNumber huge(1);
    huge.IncreaseEffect(INT_MAX);  // (1000 + 21,474,836,470) / 1000, no 32-bit overflow
    EXPECT_EQ(huge.GetData(), "021,474,837");
}

TEST(ZUNumberArithmetic, Comparisons)
{
    const ZUNumber a(3001231);
    const ZUNumber same(3001231);
    EXPECT_TRUE(a.IsBiggerEqual(same));
    EXPECT_FALSE(a.IsBigger(same));
    EXPECT_TRUE(a.IsLessEqual(same));
    EXPECT_FALSE(a.IsLess(same));

    // The most significant differing group decides.
    const ZUNumber highBigger(std::string("004,000,000"));
    const ZUNumber lowBigger(std::string("003,999,999"));
    EXPECT_TRUE(highBigger.IsBigger(lowBigger));
    EXPECT_TRUE(lowBigger.IsLess(highBigger));
    EXPECT_FALSE(lowBigger.IsBiggerEqual(highBigger));
    EXPECT_TRUE(ZUNumber(1).IsBigger(ZUNumber(0)));
}

TEST(ZUNumberGroups, IntegerViews)
{
    struct Case {
        std::string data;
        int high2;
        int index;
        int front;
        int jisu;
    };
    const std::vector<Case> cases = {
        {"000", 0, -1, 0, 0},
        {"999", 999, 0, 999, 0},
        {"001,500", 1500, 1, 1500, 0},
        {"001,234,567", 1234, 2, 1234, 1},
        {"999,999,999,999", 999999, 3, 999999, 2},
    };
    for (const auto& c : cases) {
        const ZUNumber n(c.data);
        int index = -2;
        EXPECT_EQ(n.FindHigh2Unit_IntNum(index), c.high2) << c.data;
        EXPECT_EQ(index, c.index) << c.data;
        // The index found works with GetHigh2Unit, zero's -1 too.
        EXPECT_EQ(n.GetHigh2Unit(index), c.high2) << c.data;
        int front = -1;
        int jisu = -1;
        n.GetIntNum_jiSu(front, jisu);
        EXPECT_EQ(front, c.front) << c.data;
        EXPECT_EQ(jisu, c.jisu) << c.data;
    }
    const ZUNumber v(1234567);
    EXPECT_EQ(v.GetHigh2Unit(1), 234567);
    EXPECT_EQ(v.GetHigh2Unit(0), 567);
    EXPECT_EQ(v.GetHigh2Unit(43), 0);

    const ZUNumber wide(std::string("005,999,002,001,003"));
    EXPECT_EQ(wide.GetInt1000ForSecure(), 3);
    EXPECT_EQ(wide.GetLongForSecure(), 999002001003LL);  // group 4 ignored
}

} // namespace
