#pragma once
// The list of the minion and relic books: six portraits a row, rows of
// screen width / 7.1, each row filled from the book's index list (places
// past its end cleared).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "collection/TemplateCell.h"
#include "engine/GameObject.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/TableView.h"

namespace BookRows {

inline constexpr int NUM_PARTS = 6;
inline constexpr float ROW_HEIGHT = 1.0f / 7.1f;

int Rows(size_t count);
// Pixels.
float Height();
void LogVisibility(int row, bool isVisible);
// Makes the book the table's source, or reloads it when it already is.
void Show(engine::TableView* table, engine::TableViewDataSource* book);

// A pooled or new row (component Row with `_parts`, each with SetItem and
// Clear) showing list[6 x row + i] in part i.
template <class Row>
engine::TableCell* Fill(engine::TableView& table, int row, const std::string& reuseId, const std::string& rowTemplate,
                        const std::vector<int32_t>& list)
{
    engine::TableCell* cell = TemplateCell::Take(table, reuseId, rowTemplate);
    Row* bookRow = cell ? cell->game_object().get<Row>() : nullptr;
    if (!bookRow)
        return cell;
    for (size_t i = 0; i < bookRow->_parts.size(); ++i) {
        auto* part = bookRow->_parts[i].get();
        if (!part)
            continue;
        const size_t at = static_cast<size_t>(row) * NUM_PARTS + i;
        if (at < list.size())
            part->SetItem(list[at]);
        else
            part->Clear();
    }
    return cell;
}

} // namespace BookRows
