/*
 * Splits label text into coloured runs and, separately, cleans UTF-8 for drawing. The parser walks
 * the bytes once, holding a stack of open colours and the start of the text not yet emitted; a
 * recognised tag first flushes that text, then changes the stack. Neither operation keeps state
 * between calls. Parse before sanitizing: sanitizing drops the U+200B that keeps an escaped "<"
 * from forming a tag.
 */
#include "engine/sdl/RichText.h"

#include <cstdint>

namespace engine::sdl {
namespace {

int hex_digit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> parse_hex(std::string_view s)
{
    // Both accepted lengths are odd, so s[i + 1] in the loop stays in range, and an empty string
    // never reaches s[0].
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#')
        return std::nullopt;
    float c[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // One pair of digits per channel: "80" gives (8 * 16 + 0) / 255, about 0.502. Without a fourth
    // pair alpha stays 1.
    for (size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
        int hi = hex_digit(s[i]), lo = hex_digit(s[i + 1]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        c[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{c[0], c[1], c[2], c[3]};
}

// The colour of an opening tag "<color=...>" starting at s[0], and its length.
std::optional<Color> opening_tag(std::string_view s, size_t& length)
{
    constexpr std::string_view kOpen = "<color=";
    if (s.substr(0, kOpen.size()) != kOpen)
        return std::nullopt;
    size_t close = s.find('>', kOpen.size());
    if (close == std::string_view::npos)
        return std::nullopt;
    std::string_view value = s.substr(kOpen.size(), close - kOpen.size());
    // Quotes come off only as a pair; a lone one stays and makes parse_hex fail, which leaves the
    // tag as literal text.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    auto c = parse_hex(value);
    // Set only on success, so a caller must not use length after an empty result.
    if (c)
        length = close + 1;
    return c;
}

void add_text(std::vector<TextRun>& runs, std::string_view text, const std::optional<Color>& color)
{
    if (text.empty())
        return;
    if (!runs.empty() && runs.back().color == color)
        runs.back().text.append(text);
    else
        runs.push_back({std::string(text), color});
}

// Encodes without checking the range of cp; U+FFFD takes the three-byte branch and gives EF BF BD.
void put_utf8(std::string& out, uint32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

} // namespace

std::vector<TextRun> RichText::parse(std::string_view s)
{
    std::vector<TextRun> runs;
    std::vector<Color> stack;
    auto current = [&]() -> std::optional<Color> {
        if (stack.empty())
            return std::nullopt;
        return stack.back();
    };
    size_t plain = 0;
    for (size_t i = 0; i < s.size();) {
        if (s[i] != '<') {
            ++i;
            continue;
        }
        size_t len = 0;
        std::string_view rest = s.substr(i);
        if (auto c = opening_tag(rest, len)) {
            // The flush comes before the push, because this text still belongs to the colour in
            // force until now.
            add_text(runs, s.substr(plain, i - plain), current());
            stack.push_back(*c);
        } else if (rest.substr(0, 8) == "</color>") {
            add_text(runs, s.substr(plain, i - plain), current());
            // A closing tag with nothing open is still swallowed; it just changes no colour.
            if (!stack.empty())
                stack.pop_back();
            len = 8;
        } else {
            ++i;
            continue;
        }
        i += len;
        plain = i;
    }
    add_text(runs, s.substr(plain), current());
    return runs;
}

std::string RichText::sanitize(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        auto b0 = static_cast<unsigned char>(s[i]);
        if (b0 < 0x80) {
            out.push_back(static_cast<char>(b0));
            ++i;
            continue;
        }
        int len = b0 >= 0xF0 && b0 <= 0xF4 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC2 && b0 < 0xE0 ? 2 : 0;
        uint32_t cp = 0;
        bool ok = len > 0 && i + len <= s.size();
        if (ok) {
            // The lead byte gives the top bits, each continuation byte six more: C3 A9 is 3 * 64 +
            // 41 = 233, U+00E9.
            cp = b0 & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
            for (int k = 1; k < len; ++k) {
                auto b = static_cast<unsigned char>(s[i + k]);
                if ((b & 0xC0) != 0x80) {
                    ok = false;
                    break;
                }
                cp = (cp << 6) | (b & 0x3F);
            }
        }
        // Overlong forms, surrogates and values past U+10FFFF are invalid too.
        if (ok)
            ok = !(len == 3 && cp < 0x800) && !(len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) &&
                 !(cp >= 0xD800 && cp <= 0xDFFF);
        if (!ok) {
            put_utf8(out, 0xFFFD);
            // Skips one byte only, so what follows is decoded afresh: C3 41 gives U+FFFD and then
            // A.
            ++i;
            continue;
        }
        if (cp != 0x200B && cp != 0xFEFF)
            out.append(s.substr(i, len));
        i += len;
    }
    return out;
}

} // namespace engine::sdl
