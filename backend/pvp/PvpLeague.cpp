/*
 * Derives a league's weeks from its start and end, clamped so that times outside the league still
 * give its first or last week.
 */
#include "backend/pvp/PvpLeague.h"

#include "backend/pvp/PvpRules.h"

#include <algorithm>

namespace backend {

namespace {
constexpr int64_t WEEK = PvpRules::WEEK_SECONDS;
}

int64_t PvpLeague::WeekIndex(int64_t now) const
{
    return std::clamp<int64_t>((now - startsAt) / WEEK, 0, std::max<int64_t>(0, Weeks() - 1));
}

int64_t PvpLeague::SecondsToWeekEnd(int64_t now) const
{
    const int64_t weekEnd = std::min(endsAt, startsAt + (WeekIndex(now) + 1) * WEEK);
    return std::max<int64_t>(0, weekEnd - now);
}

int64_t PvpLeague::WeeksRemaining(int64_t now) const { return std::max<int64_t>(0, Weeks() - 1 - WeekIndex(now)); }

// Rounds up, so one second beyond two weeks makes three; the last week may be short.
int64_t PvpLeague::Weeks() const { return std::max<int64_t>(1, (endsAt - startsAt + WEEK - 1) / WEEK); }

} // namespace backend
