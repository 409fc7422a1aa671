#pragma once
// The diamond price of the next capacity level, shared by the slot purchase
// popup and the backend that charges it. Slot types: 0 deck places, 1 minion
// inventory places, 2 relic inventory places.
#include <cstdint>
#include <optional>

namespace SlotPrice {

inline constexpr int32_t DECK_MINION = 0;
inline constexpr int32_t INVEN_MINION = 1;
inline constexpr int32_t INVEN_RELIC = 2;

// The last level of a slot type (7, 28, 35); -1 for another type.
int32_t LastLevel(int32_t slot);
// True at the last level or beyond.
bool IsLastLevel(int32_t slot, int32_t level);
// The price of buying the level after `level`: deck 100 x level + 100, the
// two inventories min(50 x level + 50, 1200). Nothing at or past the last
// level, below level 0 or for another type.
std::optional<int32_t> Next(int32_t slot, int32_t level);

} // namespace SlotPrice
