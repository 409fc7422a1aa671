/*
 * Derives a placeholder's look from the sprite name alone. Names are split into words at
 * separators; symbol_for looks up the one word left of the last path segment, is_off searches the
 * whole name, and color_for turns the hash into hue, saturation and brightness. There is no state,
 * so equal names give equal results.
 */
#include "engine/sdl/PlaceholderStyle.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace engine::sdl {
namespace {

bool is_separator(char c) { return c == '/' || c == '_' || c == ' ' || c == '-' || c == '.'; }

bool all_digits(std::string_view s)
{
    if (s.empty())
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Expects h from 0 up to 360, s and v from 0 to 1. For h = 90, s = 0.5, v = 0.8: c = 0.4, hp =
// 1.5, x = 0.2 and m = 0.4, which gives (0.6, 0.8, 0.4).
Color from_hsv(float h, float s, float v)
{
    float c = v * s;
    float hp = h / 60.0f;
    float x = c * (1.0f - std::fabs(std::fmod(hp, 2.0f) - 1.0f));
    float r = 0, g = 0, b = 0;
    if (hp < 1) { r = c; g = x; }
    else if (hp < 2) { r = x; g = c; }
    else if (hp < 3) { g = c; b = x; }
    else if (hp < 4) { g = x; b = c; }
    else if (hp < 5) { r = x; b = c; }
    else { r = c; b = x; }
    float m = v - c;
    return {r + m, g + m, b + m, 1.0f};
}

// The views point into name, which must outlive them. The loop runs one past the end to close the
// last word, and separators in a row yield no empty words.
std::vector<std::string_view> words_of(std::string_view name)
{
    std::vector<std::string_view> words;
    size_t start = 0;
    for (size_t i = 0; i <= name.size(); ++i) {
        if (i == name.size() || is_separator(name[i])) {
            if (i > start)
                words.push_back(name.substr(start, i - start));
            start = i + 1;
        }
    }
    return words;
}

// The last path segment's words, numbers and "off" left out.
std::vector<std::string_view> family_words(std::string_view name)
{
    const size_t slash = name.rfind('/');
    std::vector<std::string_view> out;
    for (std::string_view w : words_of(slash == std::string_view::npos ? name : name.substr(slash + 1)))
        if (!all_digits(w) && w != "off")
            out.push_back(w);
    return out;
}

constexpr std::array<std::pair<std::string_view, PlaceholderSymbol>, 11> kSymbols = {{
    {"token", PlaceholderSymbol::Coin},
    {"gold", PlaceholderSymbol::Coin},
    {"coin", PlaceholderSymbol::Coin},
    {"dia", PlaceholderSymbol::Gem},
    {"gem", PlaceholderSymbol::Gem},
    {"relic", PlaceholderSymbol::Gem},
    {"quest", PlaceholderSymbol::Quest},
    {"magic", PlaceholderSymbol::Star},
    {"star", PlaceholderSymbol::Star},
    {"check", PlaceholderSymbol::Check},
    {"medal", PlaceholderSymbol::Coin},
}};

} // namespace

PlaceholderSymbol PlaceholderStyle::symbol_for(std::string_view name)
{
    // Only a family's own sprites ("token_3", "quest_off_2", "check"), not
    // others that merely name it ("token_slot", "quest_upgrade").
    const std::vector<std::string_view> words = family_words(name);
    // "icon/quest_off_2" leaves just "quest" and matches; a name of numbers only leaves nothing
    // and gets None.
    if (words.size() != 1)
        return PlaceholderSymbol::None;
    for (const auto& [word, symbol] : kSymbols)
        if (words[0] == word)
            return symbol;
    return PlaceholderSymbol::None;
}

bool PlaceholderStyle::is_off(std::string_view name)
{
    for (std::string_view w : words_of(name))
        if (w == "off")
            return true;
    return false;
}

uint32_t PlaceholderStyle::hash(std::string_view name)
{
    uint32_t h = 2166136261u;
    // Read as unsigned, so bytes above 127 hash the same whether or not the platform's char is
    // signed.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

Color PlaceholderStyle::color_for(std::string_view name)
{
    uint32_t h = hash(name);
    // Hue is 0 to 359, saturation 0.45 to 0.69, brightness 0.70 to 0.89, taken from different bits
    // so that names sharing a hue can still differ. A hash of 1000000 gives 280, 0.48 and 0.77.
    float hue = static_cast<float>(h % 360);
    float sat = 0.45f + static_cast<float>((h >> 9) % 25) / 100.0f;
    float val = 0.70f + static_cast<float>((h >> 17) % 20) / 100.0f;
    return from_hsv(hue, sat, val);
}

} // namespace engine::sdl
