#include "engine/sdl/PlaceholderStyle.h"

#include <cmath>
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

} // namespace

uint32_t PlaceholderStyle::hash(std::string_view name)
{
    uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

Color PlaceholderStyle::color_for(std::string_view name)
{
    uint32_t h = hash(name);
    float hue = static_cast<float>(h % 360);
    float sat = 0.45f + static_cast<float>((h >> 9) % 25) / 100.0f;
    float val = 0.70f + static_cast<float>((h >> 17) % 20) / 100.0f;
    return from_hsv(hue, sat, val);
}

std::string PlaceholderStyle::label_for(std::string_view name)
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
    if (words.empty())
        return std::string(name);
    std::string label(words.back());
    if (words.size() >= 2 && all_digits(words.back()))
        label = std::string(words[words.size() - 2]) + " " + label;
    return label;
}

Color PlaceholderStyle::label_color(const Color& bg)
{
    float luma = 0.299f * bg.r + 0.587f * bg.g + 0.114f * bg.b;
    return luma > 0.6f ? Color::black() : Color::white();
}

} // namespace engine::sdl
