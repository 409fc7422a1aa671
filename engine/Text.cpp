/*
 * Builds text from typed arguments and measures, escapes and rounds values. format_args cuts the
 * format string into literal text and items, and format_item renders an item in general,
 * zero-padded or comma-grouped form. For the last two, integer_of splits a number into sign and
 * magnitude, so digits are padded or grouped before signed_text adds the minus. The UTF-8 measures
 * step through next_code_point, which consumes at least one byte per call, so their loops end on
 * malformed input too. No call changes shared state, so they need no order.
 */
#include "engine/Text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine::text {
namespace {

// The exponent is split off first so that its own zeros survive: "1.50e+10" becomes "1.50" and
// "e+10", then "1.5E+10".
std::string trim_zeros(std::string s)
{
    auto e = s.find_first_of("eE");
    std::string exp = e == std::string::npos ? "" : s.substr(e);
    std::string mant = e == std::string::npos ? s : s.substr(0, e);
    // Without a point the zeros are significant: "100" must stay "100".
    if (mant.find('.') != std::string::npos) {
        while (!mant.empty() && mant.back() == '0')
            mant.pop_back();
        if (!mant.empty() && mant.back() == '.')
            mant.pop_back();
    }
    for (auto& c : exp)
        if (c == 'e')
            c = 'E';
    return mant + exp;
}

std::string general_digits(double v, int digits)
{
    // NaN and infinity are spelled out here because printf would write "nan" and "inf".
    if (std::isnan(v))
        return "NaN";
    if (std::isinf(v))
        return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*g", digits, v);
    std::string s = trim_zeros(buf);
    // Negative zero prints as "-0" and is shown without its sign.
    return s == "-0" ? "0" : s;
}

// A comma goes before a digit when the count of digits from it to the end is a multiple of three:
// in "1234567" that holds at indexes 1 and 4, giving "1,234,567". Pass bare digits only, since a
// sign would count as a digit and "-123" would become "-,123".
std::string group(const std::string& digits)
{
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

std::string signed_text(bool negative, const std::string& digits)
{
    std::string out;
    if (negative)
        out.push_back('-');
    out.append(digits);
    return out;
}

// Rounds a float or double argument to an integer away from zero, as the
// custom numeric formats do.
bool integer_of(const FormatArg& a, int64_t& out, bool& negative, uint64_t& magnitude)
{
    switch (a.kind) {
    case FormatArg::Kind::Int:
        out = a.i;
        negative = a.i < 0;
        // The negation is done in unsigned arithmetic because the lowest int64 has no positive
        // int64 counterpart; here it yields 9223372036854775808.
        magnitude = negative ? uint64_t(0) - static_cast<uint64_t>(a.i) : static_cast<uint64_t>(a.i);
        return true;
    case FormatArg::Kind::UInt:
        // out is left untouched, since a large unsigned value may not fit it; magnitude carries
        // the result.
        negative = false;
        magnitude = a.u;
        return true;
    case FormatArg::Kind::Float:
    case FormatArg::Kind::Double: {
        // The limit lies just under 2^63 (about 9.223e18), which keeps both casts below in range.
        if (!std::isfinite(a.d) || std::fabs(a.d) >= 9.2e18)
            return false;
        // Halves move away from zero: 2.5 gives 3 and -2.5 gives -3. -0.4 gives negative zero,
        // which does not count as negative.
        double r = std::round(a.d);
        negative = r < 0;
        magnitude = static_cast<uint64_t>(std::fabs(r));
        out = static_cast<int64_t>(r);
        return true;
    }
    default:
        return false;
    }
}

// Writes out only when it returns true; on false the caller keeps the item as written.
bool format_item(const FormatArg& a, std::string_view spec, std::string& out)
{
    if (spec.empty()) {
        switch (a.kind) {
        case FormatArg::Kind::Int: out = std::to_string(a.i); return true;
        case FormatArg::Kind::UInt: out = std::to_string(a.u); return true;
        // The cast selects the float overload and with it 7 digits instead of 15.
        case FormatArg::Kind::Float: out = general(static_cast<float>(a.d)); return true;
        case FormatArg::Kind::Double: out = general(a.d); return true;
        case FormatArg::Kind::Text: out = a.s; return true;
        }
        return false;
    }
    int64_t i = 0;
    bool neg = false;
    uint64_t mag = 0;
    // The length of an all-zero spec is the minimum digit count. The magnitude is padded before
    // the sign is added, so -5 with "00" gives "-05", and 1234 stays "1234".
    if (spec.find_first_not_of('0') == std::string_view::npos) {
        if (!integer_of(a, i, neg, mag))
            return false;
        std::string digits = std::to_string(mag);
        if (digits.size() < spec.size())
            digits = std::string(spec.size() - digits.size(), '0') + digits;
        out = signed_text(neg && mag != 0, digits);
        return true;
    }
    // Exactly one digit must follow the letter; "n" alone or "n10" falls through to false.
    if ((spec[0] == 'n' || spec[0] == 'N') && spec.size() == 2 && spec[1] >= '0' && spec[1] <= '9') {
        int decimals = spec[1] - '0';
        if (a.kind == FormatArg::Kind::Text)
            return false;
        // Integers keep their exact 64-bit digits and get a fraction of zeros: 1234 with "n2"
        // gives "1,234.00". Floats with "n0" come here as well, so 2.5 gives "3", where printf's
        // "%.0f" would round to "2".
        if (decimals == 0 || a.kind == FormatArg::Kind::Int || a.kind == FormatArg::Kind::UInt) {
            if (!integer_of(a, i, neg, mag))
                return false;
            out = signed_text(neg && mag != 0, group(std::to_string(mag)));
            if (decimals > 0) {
                out.push_back('.');
                out.append(static_cast<size_t>(decimals), '0');
            }
            return true;
        }
        if (!std::isfinite(a.d))
            return false;
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*f", decimals, std::fabs(a.d));
        std::string s = buf;
        auto dot = s.find('.');
        out = signed_text(a.d < 0, group(s.substr(0, dot)));
        out.append(s, dot, std::string::npos);
        return true;
    }
    return false;
}

} // namespace

// Seven digits hide the noise of widening: 0.1f is about 0.10000000149 as a double, yet prints as
// "0.1".
std::string general(float v) { return general_digits(static_cast<double>(v), 7); }
std::string general(double v) { return general_digits(v, 15); }

std::string format_args(std::string_view fmt, const std::vector<FormatArg>& args)
{
    std::string out;
    size_t i = 0;
    while (i < fmt.size()) {
        char c = fmt[i];
        // Doubled braces are tested before items, so "{{0}}" comes out as the literal "{0}". A
        // single "}" is copied as it stands.
        if (c == '{' && i + 1 < fmt.size() && fmt[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        if (c == '}' && i + 1 < fmt.size() && fmt[i + 1] == '}') {
            out += '}';
            i += 2;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        size_t close = fmt.find('}', i);
        // An item that is never closed ends the scan, and the rest is copied as written.
        if (close == std::string_view::npos) {
            out += fmt.substr(i);
            break;
        }
        std::string_view item = fmt.substr(i + 1, close - i - 1);
        // "0:00" splits into index "0" and spec "00". Without a colon the whole item is the index;
        // "{0:}" has an empty spec and acts like "{0}".
        std::string_view index_text = item.substr(0, item.find(':'));
        std::string_view spec = item.find(':') == std::string_view::npos ? std::string_view{} : item.substr(item.find(':') + 1);
        size_t index = 0;
        // Digits only, and at most five of them, so strtoul cannot overflow and signs or blanks
        // are refused.
        bool ok = !index_text.empty() && index_text.find_first_not_of("0123456789") == std::string_view::npos
                  && index_text.size() < 6;
        if (ok) {
            index = std::strtoul(std::string(index_text).c_str(), nullptr, 10);
            ok = index < args.size();
        }
        std::string piece;
        if (ok && format_item(args[index], spec, piece))
            out += piece;
        else
            out += fmt.substr(i, close - i + 1);
        i = close + 1;
    }
    return out;
}

namespace {
// Next code point, or -1 for an invalid byte (which is consumed alone).
int32_t next_code_point(std::string_view s, size_t& i)
{
    auto b = static_cast<uint8_t>(s[i]);
    // The lead byte gives the sequence length; 0 marks a stray continuation byte or a lead that no
    // valid sequence has.
    int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return -1;
    }
    // The lead byte keeps its low bits and later bytes add six each: E2 80 8B goes 0x2, 0x80,
    // 0x200B.
    int32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k < len; ++k) {
        auto c = static_cast<uint8_t>(s[i + k]);
        // Only the lead byte is consumed, so the byte that broke the sequence is decoded again on
        // its own.
        if ((c >> 6) != 0x2) {
            ++i;
            return -1;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    // Smallest code point that needs each length. C0 80 decodes to 0, below 0x80, and is refused
    // as overlong.
    static const int32_t min_for_len[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < min_for_len[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return -1;
    }
    i += static_cast<size_t>(len);
    return cp;
}
} // namespace

size_t utf16_length(std::string_view utf8)
{
    size_t n = 0;
    // An invalid byte returns -1, which is below 0x10000 and so counts as one unit.
    for (size_t i = 0; i < utf8.size();)
        n += next_code_point(utf8, i) >= 0x10000 ? 2 : 1;
    return n;
}

bool is_valid_utf8(std::string_view text)
{
    for (size_t i = 0; i < text.size();)
        if (next_code_point(text, i) < 0)
            return false;
    return true;
}

bool has_non_bmp(std::string_view utf8)
{
    for (size_t i = 0; i < utf8.size();)
        if (next_code_point(utf8, i) >= 0x10000)
            return true;
    return false;
}

std::string escape_url(std::string_view utf8)
{
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (char ch : utf8) {
        // Unsigned, so that the shift below yields an index from 0 to 15 for bytes above 0x7F; "é"
        // becomes "%C3%A9".
        auto c = static_cast<uint8_t>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_'
            || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    return out;
}

// escape_rich_text writes this mark and strip_tags looks for it, so both must use the same bytes.
static constexpr std::string_view kZeroWidthSpace = "\xE2\x80\x8B";

std::string escape_rich_text(std::string_view utf8)
{
    std::string out;
    for (char c : utf8) {
        out += c;
        if (c == '<')
            out += kZeroWidthSpace;
    }
    return out;
}

std::string strip_tags(std::string_view utf8)
{
    std::string out;
    size_t i = 0;
    while (i < utf8.size()) {
        if (utf8[i] == '<') {
            // This test must come before the search for ">", or an escaped "<" with a ">" further
            // on would be removed as a tag. At the last character substr gives an empty view,
            // which does not match.
            if (utf8.substr(i + 1, kZeroWidthSpace.size()) == kZeroWidthSpace) {
                out += '<'; // escaped: a literal "<"
                i += 1 + kZeroWidthSpace.size();
                continue;
            }
            size_t close = utf8.find('>', i);
            // A "<" with no ">" after it is ordinary text and is copied below.
            if (close != std::string_view::npos) {
                i = close + 1;
                continue;
            }
        }
        out += utf8[i++];
    }
    return out;
}

// v must be finite and fit int64, since the casts do not check. An exact half takes the even
// neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 has floor -3, which is odd, so it gives -2.
int64_t nint(double v)
{
    double f = std::floor(v);
    double diff = v - f;
    if (diff > 0.5)
        return static_cast<int64_t>(f) + 1;
    if (diff < 0.5)
        return static_cast<int64_t>(f);
    auto fi = static_cast<int64_t>(f);
    return (fi % 2 == 0) ? fi : fi + 1;
}

// The result points into the caller's text and must not outlive it. Text of blanks alone gives an
// empty view; line breaks are kept.
std::string_view trim_blanks(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

} // namespace engine::text
