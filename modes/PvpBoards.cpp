/*
 * Keeps the server lists in display order. Rows are added one by one as they come, and the
 * matching Flag or Sort call then orders the whole list, so it must follow the last row.
 */
#include "modes/PvpBoards.h"

#include <algorithm>

namespace {

void SortByRating(std::vector<PvpRanking>& rows)
{
    // Stable, so rows with equal ratings keep the order in which they were added.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const PvpRanking& x, const PvpRanking& y) { return x._rating > y._rating; });
}

} // namespace

void PvpBoards::FlagLoadedRecord()
{
    _isLoadedRecord = true;
    std::stable_sort(_records.begin(), _records.end(),
                     [](const PvpRecord& x, const PvpRecord& y) { return x._diffTime < y._diffTime; });
}

void PvpBoards::FlagLoadedRanking()
{
    _isLoadedRanking = true;
    SortByRating(_rankings);
}

void PvpBoards::FlagLoadedTop100()
{
    _isLoadedTop100 = true;
    SortByRating(_top100);
}

void PvpBoards::AddTop100Reward(int sunwi, int reward)
{
    // A bracket may name places past the list: only the first 100 exist.
    const int last = std::clamp(sunwi, 0, TOP_PLACES);
    // The larger reward wins, so overlapping brackets may come in either order: 50 for 10 places
    // and 20 for 100 leave places 1 to 10 at 50.
    for (int place = 0; place < last; ++place)
        _rewards[static_cast<size_t>(place)] = std::max(_rewards[static_cast<size_t>(place)], reward);
}

void PvpBoards::SortOldTop100() { SortByRating(_oldTop100); }

int PvpBoards::Top100Reward(int row) const
{
    return row >= 0 && row < TOP_PLACES ? _rewards[static_cast<size_t>(row)] : 0;
}
