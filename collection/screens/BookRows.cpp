/*
 * Row arithmetic, logging and table set-up shared by the book lists.
 */
#include "collection/screens/BookRows.h"

#include <spdlog/spdlog.h>

#include "engine/ui/RectLayout.h"

namespace BookRows {

// Rounds up so a part-filled row counts: 13 entries give (13 + 5) / 6 = 3 rows, 12 give 2, 0 gives
// 0.
int Rows(size_t count) { return (static_cast<int>(count) + NUM_PARTS - 1) / NUM_PARTS; }

float Height() { return engine::RectLayout::screen_size().x * ROW_HEIGHT; }

void LogVisibility(int row, bool isVisible) { spdlog::debug("Row {0} visibility changed to {1}", row, isVisible); }

void Show(engine::TableView* table, engine::TableViewDataSource* book)
{
    if (!table)
        return;
    // Setting the source reloads the list.
    if (table->data_source() == book)
        table->reload();
    else
        table->set_data_source(book);
}

} // namespace BookRows
