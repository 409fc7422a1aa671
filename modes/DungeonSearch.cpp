/*
 * Goes once round the dungeons from the one after the last opened, so repeated searches take
 * turns.
 */
#include "modes/DungeonSearch.h"

#include <algorithm>

namespace DungeonSearch {

int PickDungeonToOpen(const std::array<bool, NUM_DUNGEONS>& isOpen, int lastOpened)
{
    const int start = std::clamp(lastOpened + 1, 1, NUM_DUNGEONS);
    for (int j = 0; j < NUM_DUNGEONS; ++j) {
        // After dungeon 4, start is 5 and wraps to 0.
        const int num = (start + j) % NUM_DUNGEONS;
        if (!isOpen[static_cast<size_t>(num)])
            return num;
    }
    return -1;
}

} // namespace DungeonSearch
