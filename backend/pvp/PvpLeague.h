#pragma once
#include <cstdint>
#include <optional>

namespace backend {

// One league of the calendar: a number of weeks from starts_at. Its weeks
// carry the global week numbers ("lver") from firstLver on.
struct PvpLeague {
    int64_t num = 0;
    int64_t firstLver = 0;
    int64_t startsAt = 0;
    int64_t endsAt = 0;
    std::optional<int64_t> closedAt;

    int64_t WeekIndex(int64_t now) const;
    int64_t Lver(int64_t now) const { return firstLver + WeekIndex(now); }
    // Seconds to the end of the current week (the league's end at the latest).
    int64_t SecondsToWeekEnd(int64_t now) const;
    // Whole weeks left after the current one.
    int64_t WeeksRemaining(int64_t now) const;
    int64_t Weeks() const;
};

} // namespace backend
