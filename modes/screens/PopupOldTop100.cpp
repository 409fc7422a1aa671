/*
 * Acts as the data source of a table that lists the earlier leagues. GoActive binds the table to
 * this popup, which then answers for the row count, the heights and the cells; a row's number is
 * also its league's number.
 */
#include "modes/screens/PopupOldTop100.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/ui/RectLayout.h"
#include "modes/ZUPVPController.h"
#include "modes/screens/CellOldTop100.h"
#include "modes/screens/PvpRowParts.h"

void PopupOldTop100::GoActive() { PvpRowParts::BindTable(m_tableView.get(), this); }

int PopupOldTop100::rows(engine::TableView&)
{
    const ZUPVPController* pvp = ZUPVPController::Find();
    // League number 3 gives rows 0, 1 and 2; a negative number or no controller gives an empty
    // table.
    return pvp ? std::max(0, pvp->GetLeagueNum()) : 0;
}

float PopupOldTop100::row_height(engine::TableView&, int)
{
    return engine::RectLayout::screen_size().x / ROW_HEIGHT_DIVISOR;
}

engine::TableCell* PopupOldTop100::cell_for_row(engine::TableView& table, int row)
{
    engine::TableCell* cell = PvpRowParts::TakeCell(table, CellOldTop100::REUSE_ID, m_cellTemplate);
    // The cast yields null for a missing cell or one of another type, which is then returned
    // unfilled.
    if (auto* league = dynamic_cast<CellOldTop100*>(cell))
        league->Reset(row);
    return cell;
}

void PopupOldTop100::visibility_changed(engine::TableView&, int row, bool isVisible)
{
    spdlog::debug("Row {0} visibility changed to {1}", row, isVisible);
}
