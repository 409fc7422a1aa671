#pragma once
// How a sprite without art is drawn: a rounded rectangle in a colour derived
// from the sprite's name and labelled with the name's last word. The colour
// comes from a stable hash of the name (never a random stream), so a sprite
// looks the same on every run and every machine.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/Color.h"

namespace engine::sdl {

class PlaceholderStyle {
public:
    // FNV-1a, 32 bits.
    static uint32_t hash(std::string_view name);
    // An opaque, mid-bright colour; the hue follows the hash.
    static Color color_for(std::string_view name);
    // "UI/Icons/icon_gold" -> "gold"; a trailing number keeps the word before
    // it ("minions/minion_3" -> "minion 3").
    static std::string label_for(std::string_view name);
    // Black or white, whichever reads better on `background`.
    static Color label_color(const Color& background);
};

} // namespace engine::sdl
