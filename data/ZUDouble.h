#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The game's number for balances, costs, rewards and actor statistics.
//
// One double, shown to the player as a short front value and a unit suffix
// (each unit a factor of 1000: 1.2a is about 1,200, 3b about 3,000,000) and
// stored as text of zero-padded three-digit groups ("001,234,567").
// A small value type: copying, adding and comparing never allocate.
//
// Every conversion to an integer truncates toward zero and saturates at the
// integer's range (NaN reads as 0), so no input gives undefined behaviour.
// Infinite values (an overflow of the double) are read as the largest finite
// double by the text and integer conversions, so they never hang a loop.
class ZUDouble {
public:
    // Number of unit suffixes: "" for 1000^0, "a".."z", then "A".."Z" (1000^52).
    static constexpr int UNIT_COUNT = 53;
    static constexpr std::array<std::string_view, UNIT_COUNT> _strs = {
        "", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
        "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
        "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
        "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};

    // Value 0.
    ZUDouble() = default;
    ZUDouble(const ZUDouble& db) = default;
    ZUDouble& operator=(const ZUDouble& db) = default;
    // The integer converted to double.
    ZUDouble(int intNum);
    // front × 1000^jisu, one multiplication by 1000.0 per step (jisu <= 0: front).
    ZUDouble(int front, int jisu);
    // The value of a storage text, read as SetData reads it.
    // Throws std::invalid_argument when a group is not a decimal integer.
    explicit ZUDouble(std::string_view strNum);

    // --- reading ---
    double GetDouble() const { return _double; }

    // Display text: "0", "999", "1a", "1.2a", "999.9b", "1Z"; truncates, never
    // rounds; one decimal shown only when the tenths digit is not 0. A value
    // below 1000 shows as its whole part ("-5" for a negative value).
    // At 1000^53 and above the unit stays "Z" and the front counts in units of
    // Z without an upper bound, so the text stays exact in magnitude:
    // 1000^53 shows as "1000Z" and 10^170 as "100000000000000Z".
    std::string GetStringNum() const;

    // Storage text: the whole part as comma-separated three-digit groups, most
    // significant first, each zero-padded ("005", "001,000"). Values below 1
    // store "000".
    std::string GetData() const;

    // Whole value truncated when below 2,147,483,646, else 2,147,483,646.
    int GetInt1000ForSecure() const;
    // Whole value truncated when below 2^63, else 2^63 - 2.
    int64_t GetLongForSecure() const;

    // Front and exponent (value ≈ front × 1000^jisu) with a front of at most
    // 1,000,000,000: values up to 1,000,000,000 keep exponent 0; larger ones get
    // a front above 1,000,000 (2,000,000,000 gives 2,000,000 and 1).
    void GetIntNum_jiSu(int& front, int& jisu) const;

    // The two most significant base-1000 groups as one int (1,000..999,999, or
    // the whole value below 1000) and in firstUnitIndex the unit index of the
    // top group (0 below 1000; no cap at 52). 1,234,567 gives 1,234 and 2.
    int FindHigh2Unit_IntNum(int& firstUnitIndex) const;

    // The groups at firstUnitIndex and firstUnitIndex - 1 as one int, with the
    // groups above dropped: for 1,234,567, index 2 gives 1,234, index 1
    // 234,567 and index 0 567. Pairs with FindHigh2Unit_IntNum to put a
    // maximum and its current values in one integer scale (hit-point bars).
    int GetHigh2Unit(int firstUnitIndex) const;

    bool IsBiggerEqual(const ZUDouble& num) const { return _double >= num._double; }
    bool IsBigger(const ZUDouble& num) const { return _double > num._double; }
    bool IsLessEqual(const ZUDouble& num) const { return _double <= num._double; }
    bool IsLess(const ZUDouble& num) const { return _double < num._double; }

    // --- changing (all in place) ---

    // Replaces the value with that of a storage text: the text is split at
    // every ","; the last piece counts 1, the one before 1000, and so on. Pieces
    // are 32-bit decimal integers, unchecked for width or sign ("1,2345" reads
    // 3345, "0" reads 0). A piece that is not a decimal integer (an empty text
    // too) throws std::invalid_argument naming the text; the value is then
    // left unchanged.
    void SetData(std::string_view data);
    // As SetData, but reports a bad text by returning false (value unchanged)
    // instead of throwing. For callers reading saves and server replies.
    bool TrySetData(std::string_view data);

    void Clear() { _double = 0.0; }
    // Always returns true.
    bool AssignIntNum(int num);
    void AssignNumer(const ZUDouble& num) { _double = num._double; }

    // Multiplies by 1000.0, numUnit times (nothing when numUnit <= 0).
    void ShiftUnitUp(int numUnit);
    // Multiplies by 0.001, numUnit times (nothing when numUnit <= 0); the
    // result keeps its fraction.
    void ShiftUnitDown(int numUnit);

    // value += argument (a text read as a storage text; a bad text throws
    // std::invalid_argument and changes nothing). Always returns true.
    bool Add(int add);
    bool Add(std::string_view strNum);
    bool Add(const ZUDouble& addNum);

    // value -= argument when the value is strictly greater, else value = 0.
    // A bad text throws std::invalid_argument and changes nothing.
    // Always returns true.
    bool Sub(int subInt);
    bool Sub(std::string_view subNum);
    bool Sub(const ZUDouble& subNum);

    // An argument of 0 sets the value to 0; otherwise value *= argument.
    void Multiple(int multipleNum);
    void Multiple(const ZUDouble& multipleNum);

    // Raises by effectInt percent: × (1000 + 10 × effectInt), then one unit
    // down. The factor is computed in 64 bits, so no effect overflows.
    void IncreaseEffect(int effectInt);

    // Divides by (1 + effectInt / 100) to six digits:
    // k = 1,000,000,000 / (10 × effectInt + 1000) truncated, × k, two units
    // down. 0 changes nothing. An effect of -100 or below (a divisor of 0 or
    // less, no meaningful division) leaves the value unchanged and logs a
    // warning.
    void DecreaseEffect(int effectInt);

private:
    double _double = 0.0;
};
