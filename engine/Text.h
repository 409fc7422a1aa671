#pragma once
// Text helpers: composite formatting, UTF-8/UTF-16 measures, URL escaping,
// rich-text escaping, rounding.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

// One argument of format(): remembers whether it was a float, so floats print
// with 7 significant digits and doubles with 15.
struct FormatArg {
    enum class Kind { Int, UInt, Float, Double, Text } kind;
    int64_t i = 0;
    uint64_t u = 0;
    double d = 0.0;
    std::string s;

    FormatArg(int v) : kind(Kind::Int), i(v) {}
    FormatArg(long v) : kind(Kind::Int), i(v) {}
    FormatArg(long long v) : kind(Kind::Int), i(v) {}
    FormatArg(unsigned v) : kind(Kind::UInt), u(v) {}
    FormatArg(unsigned long v) : kind(Kind::UInt), u(v) {}
    FormatArg(unsigned long long v) : kind(Kind::UInt), u(v) {}
    FormatArg(float v) : kind(Kind::Float), d(v) {}
    FormatArg(double v) : kind(Kind::Double), d(v) {}
    FormatArg(const char* v) : kind(Kind::Text), s(v ? v : "") {}
    FormatArg(std::string v) : kind(Kind::Text), s(std::move(v)) {}
    FormatArg(std::string_view v) : kind(Kind::Text), s(v) {}
};

// "{0}", "{1}", "{0:00}" (zero-padded integer, -5 -> "-05"), "{0:000}",
// "{0:n0}" (comma groups), "{{" and "}}" for braces. A missing argument or a
// malformed item is kept as written.
std::string format_args(std::string_view fmt, const std::vector<FormatArg>& args);
template <class... A>
std::string format(std::string_view fmt, A&&... args)
{
    return format_args(fmt, std::vector<FormatArg>{FormatArg(std::forward<A>(args))...});
}
// General form: floats 7 significant digits, doubles 15, no trailing zeros.
std::string general(float v);
std::string general(double v);

// Length in UTF-16 code units (invalid bytes count as one unit each).
size_t utf16_length(std::string_view utf8);
// Some character lies outside the basic multilingual plane.
bool has_non_bmp(std::string_view utf8);
// Well-formed UTF-8: no stray or missing continuation bytes, no overlong
// forms, no surrogates, nothing above U+10FFFF.
bool is_valid_utf8(std::string_view text);

// Percent-encoding of UTF-8 bytes, keeping A-Z a-z 0-9 "-_.~", blank as
// "%20", upper-case hex.
std::string escape_url(std::string_view utf8);

// U+200B after each "<", so inserted names and server texts form no tags.
std::string escape_rich_text(std::string_view utf8);
// Removes <...> tags (for tests reading shown text).
std::string strip_tags(std::string_view utf8);

// Round half to even.
int64_t nint(double v);

// The text without its leading and trailing spaces and tabs.
std::string_view trim_blanks(std::string_view s);

} // namespace engine::text
