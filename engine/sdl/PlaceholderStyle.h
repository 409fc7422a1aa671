#pragma once
// How a sprite without art is drawn: a rounded rectangle in a colour derived
// from the sprite's name, or, for the icon families a player must tell apart
// at a glance (currencies, quests, magic, check marks, gems), a simple drawn
// symbol. No text: a player would read a resource name as the game's own.
// The colour comes from a stable hash of the name (never a random stream),
// so a sprite looks the same on every run and every machine.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/Color.h"

namespace engine::sdl {

enum class PlaceholderSymbol { None, Coin, Quest, Star, Check, Gem };

class PlaceholderStyle {
public:
    // FNV-1a, 32 bits.
    static uint32_t hash(std::string_view name);
    // An opaque, mid-bright colour; the hue follows the hash.
    static Color color_for(std::string_view name);
    // The symbol of the name's family ("icon/token_3" -> Coin); None draws
    // the plain rounded rectangle.
    static PlaceholderSymbol symbol_for(std::string_view name);
    // A disabled variant ("icon/quest_off_2"), drawn dimmed.
    static bool is_off(std::string_view name);
};

} // namespace engine::sdl
