/*
 * Checks ZUDouble, a number held as a double and handled in steps of 1000, where jisu is the power
 * of 1000. The text tests cover the short display form with a unit letter and the stored form in
 * groups of three digits, which can be read back. The arithmetic tests cover sums, shifts and
 * percent effects, and the integer tests cover how a value too big for an int is capped or split.
 * Make supplies the fractions and very large values, so many expected results depend on the
 * constructor and the shifts as well as on the method tested.
 */
#include "data/ZUDouble.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// front × 1000^jisu, then `down` shifts of 0.001: fractions and huge values
// built only through the type's own operations.
ZUDouble Make(int front, int jisu = 0, int down = 0)
{
    ZUDouble d(front, jisu);
    // A shift by 0 changes nothing, so the default leaves front × 1000^jisu as it is.
    d.ShiftUnitDown(down);
    return d;
}

struct TextCase {
    ZUDouble value;
    std::string text;
};

TEST(ZUDoubleText, DisplayTextTruncatesAndPicksTheUnit)
{
    // The letter is the power of 1000: a is 1, z is 26, A is 27 and Z is 52. With a letter, one
    // decimal is kept, cut rather than rounded, and left out when it is 0: 1,999 gives 1.9a and
    // 1,099 gives 1a. Values below 1000 lose their fraction, and negative ones get no letter.
    const std::vector<TextCase> cases = {
        {Make(0), "0"},
        {Make(999), "999"},
        {Make(9999, 0, 1), "9"},      // 9.999
        {Make(999900, 0, 1), "999"},  // 999.9
        {Make(1000), "1a"},
        {Make(1099), "1a"},
        {Make(1234), "1.2a"},
        {Make(1999), "1.9a"},
        {Make(10000), "10a"},
        {Make(999999), "999.9a"},
        {Make(1000000), "1b"},
        {Make(1234567), "1.2b"},
        {Make(999, 2), "999b"},
        {Make(1234567890), "1.2c"},
        {Make(1, 26), "1z"},
        {Make(1, 27), "1A"},
        {Make(1, 52), "1Z"},
        {Make(-5), "-5"},
        {Make(-5000), "-5000"},
        // Past the last suffix the front counts in units of Z.
        {Make(1, 53), "1000Z"},
        {Make(15, 53, 1), "15Z"},
        {Make(1, 54), "1000000Z"},
        // The front shows the digits a double carries, never the noise of
        // the scaling (1000^60 is held as 9.999999999999999e179).
        {Make(1, 57), "1000000000000000Z"},
        {Make(1, 60), "1000000000000000000000000Z"},
        {Make(1234, 56), "1234000000000000Z"},
        {Make(15, 54, 1), "15000Z"},
        {Make(1234500, 52, 1), "1234.5Z"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.GetStringNum(), c.text) << "value " << c.value.GetDouble();
    }
}

TEST(ZUDoubleText, StorageTextIsZeroPaddedGroups)
{
    // The top group is padded to three digits too. The fraction is cut, and a negative value is
    // stored as 000, so neither survives a save and a load.
    const std::vector<TextCase> cases = {
        {Make(0), "000"},
        {Make(1), "001"},
        {Make(5), "005"},
        {Make(22), "022"},
        {Make(999), "999"},
        {Make(1000), "001,000"},
        {Make(1234567), "001,234,567"},
        {Make(1234567890), "001,234,567,890"},
        {Make(250, 6), "250,000,000,000,000,000,000"},
        {Make(1500, 0, 1), "001"},  // 1.5
        {Make(5, 0, 1), "000"},     // 0.005
        {Make(-5), "000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.GetData(), c.text) << "value " << c.value.GetDouble();
    }
}

TEST(ZUDoubleText, OneValueBuiltFourWaysStoresTheSameText)
{
    const ZUDouble direct(1234000);
    const ZUDouble copy(direct);
    const ZUDouble fromText(std::string("001,234,000"));
    const ZUDouble fromPair(1234, 1);
    // The constructors reach 1,234,000 by different routes: an int, a copy, the groups 1, 234 and
    // 0, and 1234 × 1000. Equal values must give equal text whichever was used.
    for (const ZUDouble* d : {&direct, &copy, &fromText, &fromPair}) {
        EXPECT_EQ(d->GetData(), "001,234,000");
    }
}

TEST(ZUDoubleText, StorageTextRoundTrips)
{
    // Exact below 2^53.
    const std::vector<std::string> exact = {
        "000", "001", "999", "001,000", "001,234,567,890,123", "999,999,999,999,999", "009,007,199,254,740,991",
    };
    for (const auto& text : exact) {
        ZUDouble d;
        d.SetData(text);
        EXPECT_EQ(d.GetData(), text);
        ZUDouble back(d.GetData());
        // Compared without a tolerance, since whole numbers in this range have an exact double;
        // the last text is 2^53 - 1.
        EXPECT_EQ(back.GetDouble(), d.GetDouble()) << text;
    }
    // Large values come back to double precision.
    for (int jisu = 5; jisu <= 100; jisu += 5) {
        // The largest case, 123456789 × 1000^100, is about 1.23e308 and still fits in a double,
        // whose limit is about 1.8e308. A higher jisu or front would test infinity instead.
        const ZUDouble d = Make(123456789, jisu);
        const ZUDouble back(d.GetData());
        EXPECT_NEAR(back.GetDouble() / d.GetDouble(), 1.0, 1e-12) << "jisu " << jisu;
    }
}

TEST(ZUDoubleText, ReadingAcceptsAnyWidthAndSign)
{
    // Each group is a signed int, added after the total so far is multiplied by 1000: "1,2345" is
    // 1000 + 2345 = 3345, and "001,-001" is 1000 - 1 = 999. Blanks around a group are ignored, and
    // 2147483647 is the largest group.
    const std::vector<std::pair<std::string, double>> cases = {
        {"0", 0.0},
        {"1,2345", 3345.0},
        {"5", 5.0},
        {"001,-001", 999.0},
        {"-5", -5.0},
        {" 7 , +8", 7008.0},
        {"2147483647", 2147483647.0},
    };
    for (const auto& [text, value] : cases) {
        ZUDouble d;
        d.SetData(text);
        EXPECT_EQ(d.GetDouble(), value) << text;
    }
}

TEST(ZUDoubleText, BadTextIsReportedAndChangesNothing)
{
    // The last text has a good first group and a bad second one, so the whole text must be parsed
    // before the value changes. 2147483648 is one more than an int holds.
    const std::vector<std::string> bad = {
        "", ",", "1,", ",1", "1,,2", "abc", "1.5", "1 2", "0x10", "+-1", "--1", "2147483648", "001,23a",
    };
    for (const auto& text : bad) {
        // The start value of 42 differs from 0, so a reset to 0 on bad text would be noticed as
        // well.
        ZUDouble d(42);
        EXPECT_THROW(d.SetData(text), std::invalid_argument) << text;
        EXPECT_EQ(d.GetDouble(), 42.0) << text;
        EXPECT_FALSE(d.TrySetData(text)) << text;
        EXPECT_EQ(d.GetDouble(), 42.0) << text;
        EXPECT_THROW(d.Add(text), std::invalid_argument) << text;
        EXPECT_THROW(d.Sub(text), std::invalid_argument) << text;
        EXPECT_EQ(d.GetDouble(), 42.0) << text;
        EXPECT_THROW(ZUDouble{std::string_view(text)}, std::invalid_argument) << text;
    }
    ZUDouble d(1);
    EXPECT_TRUE(d.TrySetData("002,000"));
    EXPECT_EQ(d.GetDouble(), 2000.0);
}

TEST(ZUDoubleText, OverflowingValuesStillGiveText)
{
    // A save text of many groups overflows the double; the text and integer
    // conversions must still end and give bounded results.
    std::string text = "999";
    // With 151 groups the number is about 1e453, well above the largest double.
    for (int i = 0; i < 150; ++i) {
        text += ",999";
    }
    ZUDouble huge(text);
    const std::string shown = huge.GetStringNum();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), 'Z');
    EXPECT_EQ(huge.GetData().substr(0, 4), "179,");  // the largest double's top group
    int front = 0;
    int jisu = 0;
    huge.GetIntNum_jiSu(front, jisu);
    // The front is divided by 1000 while it is above 1,000,000,000, so for a large value it ends
    // between these two bounds.
    EXPECT_GT(front, 1000000);
    EXPECT_LE(front, 1000000000);
    EXPECT_EQ(huge.GetInt1000ForSecure(), 2147483646);

    ZUDouble up(1);
    up.ShiftUnitUp(INT_MAX);  // ends early once the value is infinite
    // Both values became infinite, one by reading text and one by shifting, and have to look the
    // same.
    EXPECT_EQ(up.GetStringNum(), shown);
}

TEST(ZUDoubleArithmetic, AddSubAndMultiple)
{
    ZUDouble d;
    EXPECT_TRUE(d.Add(1234567));
    EXPECT_EQ(d.GetData(), "001,234,567");
    EXPECT_TRUE(d.Add(std::string("001,000")));
    EXPECT_EQ(d.GetDouble(), 1235567.0);
    EXPECT_TRUE(d.Sub(std::string("001,235,000")));
    EXPECT_EQ(d.GetDouble(), 567.0);

    // Sub stops at 0 instead of going negative and still returns true: both 5 - 5 and 5 - 7 give
    // 0.
    for (int sub : {5, 7}) {
        ZUDouble five(5);
        EXPECT_TRUE(five.Sub(sub));
        EXPECT_EQ(five.GetDouble(), 0.0) << "5 - " << sub;
    }
    ZUDouble six(6);
    six.Sub(ZUDouble(5));
    EXPECT_EQ(six.GetDouble(), 1.0);

    ZUDouble m(5);
    // Unlike Sub, Multiple can make the value negative; the display text shows the sign, the
    // stored text does not.
    m.Multiple(-1);
    EXPECT_EQ(m.GetStringNum(), "-5");
    EXPECT_EQ(m.GetData(), "000");
    m.Multiple(0);
    EXPECT_EQ(m.GetDouble(), 0.0);

    ZUDouble big(3, 4);
    // The fronts multiply and the powers add: 3 × 1000^4 times 2 × 1000 is 6 × 1000^5, so five
    // zero groups follow the 006.
    big.Multiple(ZUDouble(2, 1));
    EXPECT_EQ(big.GetData(), "006,000,000,000,000,000");
    big.Multiple(ZUDouble());
    EXPECT_EQ(big.GetDouble(), 0.0);

    ZUDouble shifted(1234);
    shifted.ShiftUnitDown(1);
    // 0.001 has no exact double, so the shifted values are compared with a small tolerance.
    EXPECT_DOUBLE_EQ(shifted.GetDouble(), 1.234);
    shifted.ShiftUnitUp(2);
    EXPECT_DOUBLE_EQ(shifted.GetDouble(), 1234000.0);
    // A negative or zero count is ignored; it does not shift the other way.
    shifted.ShiftUnitUp(-3);
    shifted.ShiftUnitDown(0);
    EXPECT_DOUBLE_EQ(shifted.GetDouble(), 1234000.0);
}

TEST(ZUDoubleArithmetic, Comparisons)
{
    // A difference of 1 in three million must decide the result, so the comparisons allow no
    // tolerance.
    const ZUDouble a(3001231);
    const ZUDouble same(3001231);
    const ZUDouble b(3001232);
    EXPECT_TRUE(a.IsBiggerEqual(same));
    EXPECT_FALSE(a.IsBigger(same));
    EXPECT_TRUE(a.IsLessEqual(same));
    EXPECT_FALSE(a.IsLess(same));
    EXPECT_TRUE(a.IsLess(b));
    EXPECT_TRUE(b.IsBigger(a));
    EXPECT_FALSE(a.IsBiggerEqual(b));
}

TEST(ZUDoubleArithmetic, PercentEffects)
{
    ZUDouble up(1000);
    up.IncreaseEffect(50);
    EXPECT_DOUBLE_EQ(up.GetDouble(), 1500.0);

    ZUDouble down(1500);
    // Lowering by 50 percent divides by 1.5 and does not take half away. The factor k counts in
    // millionths and is cut: 100,000,000 / 150 gives 666,666, and 1500 × 0.666666 is 999.999. So
    // raising by 50 and lowering by 50 does not quite return to 1000.
    down.DecreaseEffect(50);  // k = 666,666
    EXPECT_DOUBLE_EQ(down.GetDouble(), 999.999);
    EXPECT_EQ(down.GetStringNum(), "999");
    EXPECT_EQ(down.GetData(), "999");

    ZUDouble half(1000);
    half.DecreaseEffect(-50);  // divides by 0.5
    EXPECT_DOUBLE_EQ(half.GetDouble(), 2000.0);

    // No division at an effect of -100 or below, and no change at 0.
    for (int effect : {0, -100, -101, -150, INT_MIN}) {
        ZUDouble d(1234);
        d.DecreaseEffect(effect);
        EXPECT_EQ(d.GetDouble(), 1234.0) << "effect " << effect;
    }

    ZUDouble gone(1234);
    gone.IncreaseEffect(-100);
    EXPECT_EQ(gone.GetDouble(), 0.0);

    // The factor does not overflow 32 bits.
    ZUDouble huge(1000);
    huge.IncreaseEffect(INT_MAX);
    // The factor is (100 + INT_MAX) / 100, and that sum does not fit in an int.
    EXPECT_DOUBLE_EQ(huge.GetDouble(), 1000.0 + 10.0 * INT_MAX);
    ZUDouble tiny(1000);
    // 100,000,000 / (100 + INT_MAX) is about 0.05, which is cut to 0.
    tiny.DecreaseEffect(INT_MAX);  // k truncates to 0
    EXPECT_EQ(tiny.GetDouble(), 0.0);
}

TEST(ZUDoubleIntegers, SecureConversionsCap)
{
    // The cap is INT_MAX - 1, not INT_MAX: 3,000,000,000 gives 2147483646, the same result as that
    // number itself.
    EXPECT_EQ(Make(3, 3).GetInt1000ForSecure(), 2147483646);
    EXPECT_EQ(Make(2147483645).GetInt1000ForSecure(), 2147483645);
    EXPECT_EQ(Make(2147483646).GetInt1000ForSecure(), 2147483646);
    EXPECT_EQ(Make(12345, 0, 1).GetInt1000ForSecure(), 12);
    EXPECT_EQ(Make(-3, 3).GetInt1000ForSecure(), INT_MIN);  // saturates, never undefined

    EXPECT_EQ(Make(1234567890, 1).GetLongForSecure(), 1234567890000LL);
    // The long cap is likewise one below the largest 64-bit value; 10 × 1000^6 is 1e19 and passes
    // it.
    EXPECT_EQ(Make(10, 6).GetLongForSecure(), 9223372036854775806LL);
}

TEST(ZUDoubleIntegers, FrontAndExponent)
{
    struct Case {
        ZUDouble value;
        int front;
        int jisu;
    };
    // The front stays whole up to and including 1,000,000,000; above that it is divided by 1000
    // and jisu rises by one, as often as needed. So 2,000,000,000 becomes 2,000,000 with jisu 1.
    const std::vector<Case> cases = {
        {Make(0), 0, 0},
        {Make(999), 999, 0},
        {Make(5000000), 5000000, 0},
        {Make(1000000000), 1000000000, 0},
        {Make(2000000000), 2000000, 1},
        {Make(1234567890), 1234567, 1},
        {Make(5, 9), 5000000, 7},
        {Make(2, 40), 2000000, 38},
    };
    for (const auto& c : cases) {
        // Both start at -1, because 0 is a valid answer and would hide an output that was not
        // written.
        int front = -1;
        int jisu = -1;
        c.value.GetIntNum_jiSu(front, jisu);
        EXPECT_EQ(front, c.front) << c.value.GetDouble();
        EXPECT_EQ(jisu, c.jisu) << c.value.GetDouble();
    }
    // The pair stands for the value.
    int front = 0;
    int jisu = 0;
    const ZUDouble big = Make(987654321, 7);
    big.GetIntNum_jiSu(front, jisu);
    // Cutting the fraction of a front of at least 1,000,000 loses less than one part in a million.
    EXPECT_NEAR(ZUDouble(front, jisu).GetDouble() / big.GetDouble(), 1.0, 1e-6);
}

TEST(ZUDoubleIntegers, TopTwoGroupsAndGroupsAtAnIndex)
{
    struct Case {
        ZUDouble value;
        int result;
        int index;
    };
    // The result joins the top two groups and index is the power of the top one: 1,234,567 gives 1
    // × 1000 + 234 with index 2. Below 1000 there is no second group, so the value itself comes
    // back with index 0.
    const std::vector<Case> cases = {
        {Make(0), 0, 0},
        {Make(999), 999, 0},
        {Make(1500), 1500, 1},
        {Make(1234567), 1234, 2},
        {Make(999999), 999999, 1},
        {Make(7, 60), 7000, 60},  // no cap at 52
    };
    for (const auto& c : cases) {
        int index = -1;
        EXPECT_EQ(c.value.FindHigh2Unit_IntNum(index), c.result) << c.value.GetDouble();
        EXPECT_EQ(index, c.index) << c.value.GetDouble();
    }

    const ZUDouble v(1234567);
    // GetHigh2Unit joins the group at the index with the one below it. At 3 the upper group is
    // empty, which leaves 1; at 0 there is none below, which leaves 567.
    EXPECT_EQ(v.GetHigh2Unit(2), 1234);
    EXPECT_EQ(v.GetHigh2Unit(1), 234567);
    EXPECT_EQ(v.GetHigh2Unit(0), 567);
    EXPECT_EQ(v.GetHigh2Unit(3), 1);
    EXPECT_EQ(v.GetHigh2Unit(INT_MAX), 0);

    // Groups above the index are dropped exactly even when they overflow an int.
    EXPECT_EQ(Make(123456789, 3).GetHigh2Unit(1), 0);
    // Groups 1 and 0 are 001 and 002, so the result is 1 × 1000 + 2.
    EXPECT_EQ(ZUDouble(std::string("005,123,456,789,001,002")).GetHigh2Unit(1), 1002);

    // A hit-point bar: maximum and current value in one integer scale.
    const ZUDouble maxHp = Make(5, 3);  // 5,000,000,000
    ZUDouble hp = Make(2500, 2);        // 2,500,000,000
    int index = 0;
    const int barMax = maxHp.FindHigh2Unit_IntNum(index);
    EXPECT_EQ(barMax, 5000);
    // The current value is read at the maximum's index, so both numbers share one scale and the
    // bar is half full. With an index of its own, 2,500,000 would also read 2500, though at index
    // 3 it is just 2.
    EXPECT_EQ(hp.GetHigh2Unit(index), 2500);
}

} // namespace
