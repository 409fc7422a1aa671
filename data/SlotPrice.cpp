/*
 * Prices a slot's next capacity level. Both other functions test against LastLevel, whose -1 gives
 * an unknown slot false and no price.
 */
#include "data/SlotPrice.h"

#include <algorithm>

#include "data/Defs.h"

namespace SlotPrice {

int32_t LastLevel(int32_t slot)
{
    switch (slot) {
    case DECK_MINION: return Defs::MAX_LEVEL_MINION_DECK;
    case INVEN_MINION: return Defs::MAX_LEVEL_MINION_INVEN;
    case INVEN_RELIC: return Defs::MAX_LEVEL_RELIC_INVEN;
    default: return -1;
    }
}

bool IsLastLevel(int32_t slot, int32_t level)
{
    const int32_t last = LastLevel(slot);
    return last >= 0 && level >= last;
}

std::optional<int32_t> Next(int32_t slot, int32_t level)
{
    const int32_t last = LastLevel(slot);
    if (last < 0 || level < 0 || level >= last)
        return std::nullopt;
    if (slot == DECK_MINION)
        return 100 * level + 100;
    // The cap first bites at level 24: 50 x 24 + 50 = 1250 becomes 1200.
    return std::min(50 * level + 50, 1200);
}

} // namespace SlotPrice
