/*
 * Builds a rank-sorted list of minion indexes on the first opening and serves it to a table view
 * through the row callbacks. GoActive must fill the list before BookRows::Show, because rows and
 * cell_for_row read from it; later openings reuse it.
 */
#include "collection/screens/PopupBookMinions.h"

#include <algorithm>

#include "collection/screens/BookRows.h"
#include "collection/screens/CellBookMinion.h"
#include "data/ZUDataManager.h"

// The strict comparison is what std::sort requires: two minions of equal rank compare false both
// ways. Their order among themselves is unspecified.
bool PopupBookMinions::CompareRank(int32_t indexX, int32_t indexY)
{
    const ZUDataManager& data = ZUDataManager::Instance();
    return data.GetMinionInfo(indexX).Rank() > data.GetMinionInfo(indexY).Rank();
}

void PopupBookMinions::GoActive()
{
    if (!_isLoaded) {
        const ZUDataManager& data = ZUDataManager::Instance();
        // The loop counter is itself the minion index, so the list holds indexes to look up, not
        // records.
        for (int32_t i = 0; i < data.GetTotalMinionCount(); ++i)
            if (data.GetMinionInfo(i).IsMonster() == 0)
                _minionIndexList.push_back(i);
        std::sort(_minionIndexList.begin(), _minionIndexList.end(), CompareRank);
        _isLoaded = true;
    }
    BookRows::Show(m_tableView.get(), this);
}

int PopupBookMinions::rows(engine::TableView& /*table*/) { return BookRows::Rows(_minionIndexList.size()); }

float PopupBookMinions::row_height(engine::TableView& /*table*/, int /*row*/) { return BookRows::Height(); }

engine::TableCell* PopupBookMinions::cell_for_row(engine::TableView& table, int row)
{
    return BookRows::Fill<CellBookMinion>(table, row, REUSE_ID, _rowTemplate, _minionIndexList);
}

void PopupBookMinions::visibility_changed(engine::TableView& /*table*/, int row, bool isVisible)
{
    BookRows::LogVisibility(row, isVisible);
}
