#include "data/ZUDouble.h"

#include "data/ZUNumberText.h"

#include <spdlog/spdlog.h>

#include <charconv>
#include <cmath>
#include <string_view>
#include <limits>

namespace {

using namespace zu_number_text;

// Text and integer conversions loop on the magnitude; an overflowed value
// would never leave those loops, so they read it as the largest finite one.
double Finite(double x)
{
    if (std::isnan(x)) {
        return 0.0;
    }
    if (std::isinf(x)) {
        return x > 0 ? std::numeric_limits<double>::max() : std::numeric_limits<double>::lowest();
    }
    return x;
}

// Repeated multiplication rather than pow: the game's values were always
// scaled one unit at a time, and the rounding must stay the same. Once a value
// is 0 or infinite further steps change nothing, so huge counts end early.
double ScaleUp(double x, int64_t times)
{
    for (int64_t k = 0; k < times && x != 0.0 && std::isfinite(x); ++k) {
        x *= 1000.0;
    }
    return x;
}

double ScaleDown(double x, int64_t times)
{
    for (int64_t k = 0; k < times && x != 0.0 && std::isfinite(x); ++k) {
        x *= 0.001;
    }
    return x;
}

// Reads a storage text into a double; false for a piece that is no integer.
bool ReadStorageText(std::string_view data, double& out)
{
    double value = 0.0;
    const bool ok = ForEachGroupFromLast(data, [&value](int piece, int64_t j) {
        value += ScaleUp(static_cast<double>(piece), j);
    });
    if (ok) {
        out = value;
    }
    return ok;
}

double ReadStorageTextOrThrow(std::string_view data)
{
    double value = 0.0;
    if (!ReadStorageText(data, value)) {
        ThrowBadText(data);
    }
    return value;
}

// Past the last suffix the front counts in units of Z. Scaling back up from
// the divided x would print rounding noise as digits, so the front is the
// value's decimal digits shifted by the unit's power of ten: as many digits
// as a double carries (15), the rest zeros.
void AppendFrontInUnitsOfZ(std::string& text, double value)
{
    constexpr int kZDigits = 3 * (ZUDouble::UNIT_COUNT - 1);
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    if (ec != std::errc()) {
        return;
    }
    const std::string_view sci(buf, static_cast<size_t>(end - buf));
    const size_t e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e)) {
        if (c != '.') {
            digits += c;
        }
    }
    int exponent = 0;
    std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+' ? 1 : 0), sci.data() + sci.size(), exponent);
    // Only reached from 1000^53 on, so the front has at least four digits.
    const size_t whole = static_cast<size_t>(exponent - kZDigits + 1);
    for (size_t k = 0; k < whole; ++k) {
        text += k < digits.size() ? digits[k] : '0';
    }
    if (whole < digits.size() && digits[whole] != '0') {
        text += '.';
        text += digits[whole];
    }
}

} // namespace

ZUDouble::ZUDouble(int intNum)
    : _double(static_cast<double>(intNum))
{
}

ZUDouble::ZUDouble(int front, int jisu)
    : _double(ScaleUp(static_cast<double>(front), jisu))
{
}

ZUDouble::ZUDouble(std::string_view strNum)
    : _double(ReadStorageTextOrThrow(strNum))
{
}

std::string ZUDouble::GetStringNum() const
{
    const double value = Finite(_double);
    double x = value;
    int i = 0;
    while (x >= 1000.0) {
        x *= 0.001;
        ++i;
    }
    std::string text;
    if (i == 0) {
        AppendInt(text, TruncToInt(value));
        return text;
    }
    if (i >= UNIT_COUNT) {
        AppendFrontInUnitsOfZ(text, value);
        text += _strs[UNIT_COUNT - 1];
        return text;
    }
    const double a = std::trunc(x);
    const int b = TruncToInt((x - a) * 1000.0);
    AppendWhole(text, a);
    if (b >= 100) {
        text += '.';
        AppendInt(text, TruncToInt(b * 0.01));
    }
    text += _strs[i];
    return text;
}

std::string ZUDouble::GetData() const
{
    const double value = Finite(_double);
    if (!(value >= 1.0)) {
        return "000";
    }
    double t = value;
    int n = 0;
    do {
        t *= 0.001;
        ++n;
    } while (t >= 1.0);

    std::string text;
    text.reserve(static_cast<size_t>(n) * 4);
    double rem = value;
    for (int k = 0; k < n; ++k) {
        const int e = n - 1 - k;
        const int g = TruncToInt(ScaleDown(rem, e));
        AppendGroup(text, g);
        if (k < n - 1) {
            text += ',';
        }
        rem -= ScaleUp(static_cast<double>(g), e);
    }
    return text;
}

int ZUDouble::GetInt1000ForSecure() const
{
    constexpr int kCap = 2147483646;
    const double value = Finite(_double);
    return value < static_cast<double>(kCap) ? TruncToInt(value) : kCap;
}

int64_t ZUDouble::GetLongForSecure() const
{
    constexpr int64_t kCap = 9223372036854775806LL;
    const double value = Finite(_double);
    return value < 9223372036854775808.0 ? TruncToLong(value) : kCap;
}

void ZUDouble::GetIntNum_jiSu(int& front, int& jisu) const
{
    double x = Finite(_double);
    int j = 0;
    while (x * 0.001 > 1000000.0) {
        x *= 0.001;
        ++j;
    }
    front = TruncToInt(x);
    jisu = j;
}

int ZUDouble::FindHigh2Unit_IntNum(int& firstUnitIndex) const
{
    const double value = Finite(_double);
    double x = value;
    int i = 0;
    while (x >= 1000.0) {
        x *= 0.001;
        ++i;
    }
    firstUnitIndex = i;
    if (i == 0) {
        return TruncToInt(value);
    }
    return TruncToInt(ScaleDown(value, i - 1));
}

int ZUDouble::GetHigh2Unit(int firstUnitIndex) const
{
    const double value = Finite(_double);
    const int64_t p = static_cast<int64_t>(firstUnitIndex) + 1;
    // Whole-number truncation in double: the groups above stay exact even when
    // they do not fit an int.
    const double q = p >= 1 ? ScaleUp(std::trunc(ScaleDown(value, p)), p) : std::trunc(value);
    double r = value - q;
    const int64_t down = static_cast<int64_t>(firstUnitIndex) - 1;
    if (down >= 1) {
        r = ScaleDown(r, down);
    }
    return TruncToInt(r);
}

void ZUDouble::SetData(std::string_view data)
{
    _double = ReadStorageTextOrThrow(data);
}

bool ZUDouble::TrySetData(std::string_view data)
{
    double value = 0.0;
    if (!ReadStorageText(data, value)) {
        return false;
    }
    _double = value;
    return true;
}

bool ZUDouble::AssignIntNum(int num)
{
    _double = static_cast<double>(num);
    return true;
}

void ZUDouble::ShiftUnitUp(int numUnit)
{
    _double = ScaleUp(_double, numUnit);
}

void ZUDouble::ShiftUnitDown(int numUnit)
{
    _double = ScaleDown(_double, numUnit);
}

bool ZUDouble::Add(int add)
{
    _double += static_cast<double>(add);
    return true;
}

bool ZUDouble::Add(std::string_view strNum)
{
    _double += ReadStorageTextOrThrow(strNum);
    return true;
}

bool ZUDouble::Add(const ZUDouble& addNum)
{
    _double += addNum._double;
    return true;
}

bool ZUDouble::Sub(int subInt)
{
    return Sub(ZUDouble(subInt));
}

bool ZUDouble::Sub(std::string_view subNum)
{
    return Sub(ZUDouble(subNum));
}

bool ZUDouble::Sub(const ZUDouble& subNum)
{
    _double = _double > subNum._double ? _double - subNum._double : 0.0;
    return true;
}

void ZUDouble::Multiple(int multipleNum)
{
    _double = multipleNum == 0 ? 0.0 : static_cast<double>(multipleNum) * _double;
}

void ZUDouble::Multiple(const ZUDouble& multipleNum)
{
    _double = multipleNum._double == 0.0 ? 0.0 : _double * multipleNum._double;
}

void ZUDouble::IncreaseEffect(int effectInt)
{
    const int64_t factor = 1000 + 10 * static_cast<int64_t>(effectInt);
    _double = factor == 0 ? 0.0 : static_cast<double>(factor) * _double;
    ShiftUnitDown(1);
}

void ZUDouble::DecreaseEffect(int effectInt)
{
    if (effectInt == 0) {
        return;
    }
    if (effectInt <= -100) {
        spdlog::warn("ZUDouble::DecreaseEffect: effect {} has no divisor; value kept", effectInt);
        return;
    }
    const int64_t k = 1000000000LL / (10 * static_cast<int64_t>(effectInt) + 1000);
    _double = k == 0 ? 0.0 : static_cast<double>(k) * _double;
    ShiftUnitDown(2);
}
