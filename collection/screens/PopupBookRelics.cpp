/*
 * Lists the relic table in a fixed order worked out once, then lets the table view pull rows from
 * it. GoActive has to finish the list before BookRows::Show hands this object over as data source.
 */
#include "collection/screens/PopupBookRelics.h"

#include <algorithm>

#include "collection/screens/CellBookRelic.h"
#include "data/ZUDataManager.h"

// Gear decides only between equal ranks: rank 5 gear 0 comes before rank 5 gear 2, and both before
// rank 3 gear 0. Two relics equal in both compare false each way, as std::sort needs, and may land
// in either order.
bool PopupBookRelics::CompareRank(int32_t rindexX, int32_t rindexY)
{
    const ZUDataManager& data = ZUDataManager::Instance();
    const ZU_DB::RelicParam& x = data.GetRelicInfo(rindexX);
    const ZU_DB::RelicParam& y = data.GetRelicInfo(rindexY);
    if (x.Rank() != y.Rank())
        return x.Rank() > y.Rank();
    return x.GearIndex() < y.GearIndex();
}

void PopupBookRelics::GoActive()
{
    if (!_isLoaded) {
        const ZUDataManager& data = ZUDataManager::Instance();
        for (int32_t i = 0; i < data.GetRelicNum(); ++i)
            _relicIndexList.push_back(i);
        std::sort(_relicIndexList.begin(), _relicIndexList.end(), CompareRank);
        _isLoaded = true;
    }
    BookRows::Show(m_tableView.get(), this);
}

int PopupBookRelics::rows(engine::TableView& /*table*/) { return BookRows::Rows(_relicIndexList.size()); }

float PopupBookRelics::row_height(engine::TableView& /*table*/, int /*row*/) { return BookRows::Height(); }

engine::TableCell* PopupBookRelics::cell_for_row(engine::TableView& table, int row)
{
    return BookRows::Fill<CellBookRelic>(table, row, REUSE_ID, _rowTemplate, _relicIndexList);
}

void PopupBookRelics::visibility_changed(engine::TableView& /*table*/, int row, bool isVisible)
{
    BookRows::LogVisibility(row, isVisible);
}
