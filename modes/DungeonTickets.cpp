#include "modes/DungeonTickets.h"

#include <cmath>

#include "data/Defs.h"

namespace DungeonTickets {

CatchUp CatchUpFromSave(int tickets, int cap, double savedEnd, double now)
{
    CatchUp out;
    if (tickets >= cap)
        return out;
    const double period = Defs::TIME_REFRESH_DUNGEON_TOKEN;
    out.changed = true;
    out.tickets = tickets;
    double end = savedEnd;
    if (!std::isfinite(end) || now + period < end)
        end = now + period;
    const double c = now - end;
    if (c < 0.0) {
        out.timerEnd = end;
        return out;
    }
    // The ticket at `end`, then one per whole period after it.
    const double due = std::floor(c / period) + 1.0;
    if (static_cast<double>(tickets) + due < static_cast<double>(cap)) {
        out.tickets = tickets + static_cast<int>(due);
        // The next ticket comes a whole period after the last one due, so
        // the part of the period still to run, not the part elapsed.
        out.timerRemain = period - std::fmod(c, period);
    } else {
        out.tickets = cap;
    }
    return out;
}

} // namespace DungeonTickets
