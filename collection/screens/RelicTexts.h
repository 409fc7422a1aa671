#pragma once
// The texts every relic screen shows: the localised name of a relic index
// and its effect line ("effect name: value%") in a screen's colour.
#include <cstdint>
#include <string>
#include <string_view>

namespace RelicTexts {

inline constexpr std::string_view SHOP_EFFECT = "<color=#885A00FF>{0}:</color> {1}%";
inline constexpr std::string_view INVEN_EFFECT = "<color=#DDA65FFF>{0}:</color> {1}%";

// The localised "r{index}".
std::string Name(int32_t index);
// The effect line of the relic index's effect at `value`.
std::string EffectLine(std::string_view format, int32_t index, int32_t value);
// The base effect value of the index (a relic shown by its index only).
int32_t BaseEffectValue(int32_t index);

} // namespace RelicTexts
