#pragma once
// Texts and colours shared by the magic screens.
#include <string>
#include <string_view>

#include "engine/ui/Color.h"

namespace MagicTexts {

// An opened magic or a reached level.
inline constexpr engine::Color DARK{0.212f, 0.133f, 0.035f, 1.0f};
// A closed magic or a level above the current one.
inline constexpr engine::Color LIGHT{0.631f, 0.5f, 0.34f, 1.0f};

// The text of a key in the player's language (the key itself when missing).
std::string Localized(std::string_view key);
// "magic{index}".
std::string Name(int magicIndex);

} // namespace MagicTexts
