#pragma once
// Which dungeon a search opens: the closed dungeons in cyclic order after
// the last one a search opened.
#include <array>

namespace DungeonSearch {

inline constexpr int NUM_DUNGEONS = 5;

// The first closed dungeon among (start + j) mod 5, j = 0..4, with start =
// lastOpened + 1 kept within 1..5; -1 when every dungeon is open.
int PickDungeonToOpen(const std::array<bool, NUM_DUNGEONS>& isOpen, int lastOpened);

} // namespace DungeonSearch
