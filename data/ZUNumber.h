#pragma once

#include "data/ZUDouble.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// An exact non-negative big integer with ZUDouble's operations and its display
// and storage texts, held as 43 base-1000 groups (least significant first).
//
// A value type: every copy (the copy constructor included) is independent.
// Arithmetic is modulo 1000^43: whatever is carried or shifted past group 42
// is lost, so the largest value is 1000^43 - 1.
//
// Every group always holds 0..999; no input can break that:
// - SetData and the text constructor read a text as ZUDouble does (the sum of
//   piece x 1000^j, pieces of any width or sign) and normalise the result: a
//   negative total reads as 0, and pieces past group 42 are dropped like any
//   other overflow;
// - SetNumIndexAt refuses indices outside 0..42 and values outside 0..999;
// - out-of-range indices read as 0.
class ZUNumber {
public:
    static constexpr int NUM = 43;
    static constexpr int LIMIT_UNIT = 1000;
    static constexpr int NUM_UNIT = 3;
    // Declared digit limit; nothing reads it.
    static constexpr int LIMIT = 128;
    // The unit suffixes, shared with ZUDouble.
    static constexpr const std::array<std::string_view, ZUDouble::UNIT_COUNT>& _strs = ZUDouble::_strs;

    // Value 0.
    ZUNumber() = default;
    // The integer's base-1000 digits; a negative argument leaves 0.
    ZUNumber(int intNum);
    // The value of a storage text, read as SetData reads it.
    // Throws std::invalid_argument when a group is not a decimal integer.
    explicit ZUNumber(std::string_view strNum);
    // An independent copy of the 43 groups.
    ZUNumber(const ZUNumber& num) = default;
    ZUNumber& operator=(const ZUNumber& num) = default;
    // front x 1000^jisu, normalised (a front of 1,000,000,000 or more spreads
    // over four groups). A negative front gives 0; a negative jisu counts as 0,
    // as in ZUDouble; groups past 42 are dropped.
    ZUNumber(int front, int jisu);

    // One group. Out-of-range indices read 0.
    int GetNumIndexAt(int index) const;
    // Writes one group without carrying into others. Refuses (returns false,
    // changes nothing) an index outside 0..42 or a value outside 0..999.
    bool SetNumIndexAt(int index, int intNum);

    // A negative num returns false and changes nothing; otherwise the value
    // becomes num and it returns true.
    bool AssignIntNum(int num);
    void AssignNumer(const ZUNumber& num) { _nums = num._nums; }
    void Clear() { _nums.fill(0); }

    // Replaces the value with that of a storage text (see the class comment).
    // A piece that is not a decimal integer (an empty text too) throws
    // std::invalid_argument naming the text; the value is then unchanged.
    void SetData(std::string_view data);
    // As SetData, but a bad text returns false (value unchanged).
    bool TrySetData(std::string_view data);

    // Storage text: groups from the highest non-zero one down, each
    // zero-padded to three digits, joined by ","; 0 stores "000".
    std::string GetData() const;
    // Display text: "0", "999", "1a", "1.2a" (the tenths digit only when not 0).
    std::string GetStringNum() const;

    // Group 0 alone.
    int GetInt1000ForSecure() const { return _nums[0]; }
    // The four lowest groups as one number; higher groups are ignored.
    int64_t GetLongForSecure() const;

    // Top non-zero group t: none gives index -1 and 0; t = 0 gives index 0 and
    // group 0; otherwise index t and group t x 1000 + group t-1.
    int FindHigh2Unit_IntNum(int& firstUnitIndex) const;
    // Index 0 (or below): group 0; otherwise group f x 1000 + group f-1.
    int GetHigh2Unit(int firstUnitIndex) const;
    // Zero: 0 and 0. Top group 0: group 0 and 0. Otherwise front =
    // group t x 1000 + group t-1 and jisu = t - 1.
    void GetIntNum_jiSu(int& front, int& jisu) const;

    // Multiplies / divides (truncated) by 1000^numUnit; nothing when numUnit <= 0.
    void ShiftUnitUp(int numUnit);
    void ShiftUnitDown(int numUnit);

    // An int or text is first made a ZUNumber (a negative int is 0; a bad text
    // throws std::invalid_argument and changes nothing). Always return true.
    bool Add(const ZUNumber& addNum);
    bool Add(int addNum);
    bool Add(std::string_view strNum);
    // Subtracts with a floor at 0. Always return true.
    bool Sub(const ZUNumber& subNum);
    bool Sub(int subInt);
    bool Sub(std::string_view subNum);

    // Exact product (modulo 1000^43); a multiplier of 0 or less gives 0.
    void Multiple(int multipleNum);
    void Multiple(const ZUNumber& multipleNum);

    // x (1000 + 10 x effectInt), then one group down; the factor is computed in
    // 64 bits, and a factor of 0 or less gives 0.
    void IncreaseEffect(int effectInt);
    // x trunc(1,000,000,000 / (10 x effectInt + 1000)), then two groups down.
    // 0 changes nothing; so does an effect of -100 or below (divisor 0 or
    // less), which logs a warning.
    void DecreaseEffect(int effectInt);

    bool IsBiggerEqual(const ZUNumber& num) const { return Compare(num) >= 0; }
    bool IsBigger(const ZUNumber& num) const { return Compare(num) > 0; }
    bool IsLessEqual(const ZUNumber& num) const { return Compare(num) <= 0; }
    bool IsLess(const ZUNumber& num) const { return Compare(num) < 0; }

private:
    // Highest group above 0, or -1 for zero.
    int TopGroup() const;
    // -1, 0 or 1 from the groups, most significant first.
    int Compare(const ZUNumber& num) const;
    // value = value x m modulo 1000^43; m <= 0 gives 0.
    void MultipleBy(int64_t m);

    std::array<int, NUM> _nums{};
};
