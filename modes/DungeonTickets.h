#pragma once
// The dungeon tickets' refill while the game was closed: one ticket per
// 600 s after the saved end of the refill timer, up to the cap; what is
// left of the period under way runs on as the next timer.
#include <optional>

namespace DungeonTickets {

struct CatchUp {
    // False: at or above the cap, nothing to do.
    bool changed = false;
    int tickets = 0;
    // The refill timer to start: ending at `timerEnd`, or `timerRemain`
    // seconds from now; neither when the cap is reached.
    std::optional<double> timerEnd;
    std::optional<double> timerRemain;
};

// `savedEnd` is the saved end of the refill timer; one further in the future
// than a period counts as now + 600 (and so does one that is not a number).
CatchUp CatchUpFromSave(int tickets, int cap, double savedEnd, double now);

} // namespace DungeonTickets
