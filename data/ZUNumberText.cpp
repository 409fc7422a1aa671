/*
 * Converts between numbers and text without using the locale, through from_chars and to_chars, and
 * narrows doubles to integers with saturation. ParseGroup reads one piece and reports failure by
 * its result, leaving out untouched; ThrowBadText is for callers that want an exception instead.
 * The Append functions add to the end of the given string, and AppendGroup and AppendWhole rely on
 * AppendInt for the digits.
 */
#include "data/ZUNumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace zu_number_text {

int TruncToInt(double x)
{
    if (std::isnan(x)) {
        return 0;
    }
    if (x >= 2147483648.0) {
        return std::numeric_limits<int>::max();
    }
    // Values between -2147483649 and -2147483648 still truncate to the smallest int, so the limit
    // is one lower. Casting a double beyond the range would be undefined.
    if (x <= -2147483649.0) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(x);
}

int64_t TruncToLong(double x)
{
    if (std::isnan(x)) {
        return 0;
    }
    if (x >= 9223372036854775808.0) {
        return std::numeric_limits<int64_t>::max();
    }
    // The bound itself is exactly the smallest int64_t and can be cast, hence the strict
    // comparison.
    if (x < -9223372036854775808.0) {
        return std::numeric_limits<int64_t>::min();
    }
    return static_cast<int64_t>(x);
}

namespace {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

} // namespace

bool ParseGroup(std::string_view piece, int& out)
{
    while (!piece.empty() && IsSpace(piece.front())) {
        piece.remove_prefix(1);
    }
    while (!piece.empty() && IsSpace(piece.back())) {
        piece.remove_suffix(1);
    }
    // from_chars accepts a minus but no plus, so the plus is removed by hand; without the inner
    // test "+-5" would then pass as -5.
    if (!piece.empty() && piece.front() == '+') {
        piece.remove_prefix(1);
        if (!piece.empty() && piece.front() == '-') {
            return false;
        }
    }
    if (piece.empty()) {
        return false;
    }
    int value = 0;
    const char* last = piece.data() + piece.size();
    const auto [ptr, ec] = std::from_chars(piece.data(), last, value);
    // Stopping before the end means trailing characters, as in "12x".
    if (ec != std::errc() || ptr != last) {
        return false;
    }
    out = value;
    return true;
}

void ThrowBadText(std::string_view text)
{
    constexpr size_t kShown = 64;
    std::string shown(text.substr(0, kShown));
    if (text.size() > kShown) {
        shown += "...";
    }
    throw std::invalid_argument("not a big-number storage text: \"" + shown + "\"");
}

void AppendInt(std::string& text, int64_t value)
{
    // The longest int64_t takes 20 characters with its sign, so the conversion cannot run out of
    // room.
    char buf[24];
    const auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
    text.append(buf, ptr);
}

void AppendWhole(std::string& text, double value)
{
    if (std::fabs(value) < 9.0e18) {
        AppendInt(text, static_cast<int64_t>(value));
        return;
    }
    // The largest finite double has 309 digits before the point, which fits with its sign.
    char buf[400];
    const auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, std::trunc(value), std::chars_format::fixed, 0);
    text.append(buf, ec == std::errc() ? ptr : buf);
}

void AppendGroup(std::string& text, int value)
{
    // Widened first, because negating the smallest int would overflow.
    int64_t v = value;
    if (v < 0) {
        text += '-';
        v = -v;
    }
    if (v < 100) {
        text += '0';
    }
    if (v < 10) {
        text += '0';
    }
    AppendInt(text, v);
}

} // namespace zu_number_text
