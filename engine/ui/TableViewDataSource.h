#pragma once
// What a table view asks of its data source (a screen or controller
// component). One source may serve several tables, told apart by `table`.
//   rows              how many rows
//   row_height        in screen pixels (screens compute it from the screen
//                     width, e.g. width / 7.1)
//   cell_for_row      a filled cell: table.dequeue(reuse id), or a new one
//                     from the cell template when that gives none
//   visibility_changed  after a row is shown, or before its cell is pooled
#include "engine/Handle.h"

namespace engine {

class TableView;
class TableCell;

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual int rows(TableView& table) = 0;
    virtual float row_height(TableView& table, int row) = 0;
    virtual TableCell* cell_for_row(TableView& table, int row) = 0;
    virtual void visibility_changed(TableView& /*table*/, int /*row*/, bool /*visible*/) {}
};

} // namespace engine
