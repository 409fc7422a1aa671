#include "collection/screens/PopupBookMinions.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "collection/TemplateCell.h"
#include "collection/screens/CellBookMinion.h"
#include "data/ZUDataManager.h"
#include "engine/GameObject.h"
#include "engine/ui/RectLayout.h"

bool PopupBookMinions::CompareRank(int32_t indexX, int32_t indexY)
{
    const ZUDataManager& data = ZUDataManager::Instance();
    return data.GetMinionInfo(indexX).Rank() > data.GetMinionInfo(indexY).Rank();
}

void PopupBookMinions::GoActive()
{
    if (!_isLoaded) {
        const ZUDataManager& data = ZUDataManager::Instance();
        for (int32_t i = 0; i < data.GetTotalMinionCount(); ++i)
            if (data.GetMinionInfo(i).IsMonster() == 0)
                _minionIndexList.push_back(i);
        std::sort(_minionIndexList.begin(), _minionIndexList.end(), CompareRank);
        _isLoaded = true;
    }
    if (engine::TableView* table = m_tableView.get()) {
        // Setting the source reloads the list.
        if (table->data_source() == this)
            table->reload();
        else
            table->set_data_source(this);
    }
}

int PopupBookMinions::rows(engine::TableView& /*table*/)
{
    return (static_cast<int>(_minionIndexList.size()) + NUM_PARTS - 1) / NUM_PARTS;
}

float PopupBookMinions::row_height(engine::TableView& /*table*/, int /*row*/)
{
    return engine::RectLayout::screen_size().x * ROW_HEIGHT;
}

engine::TableCell* PopupBookMinions::cell_for_row(engine::TableView& table, int row)
{
    engine::TableCell* cell = TemplateCell::Take(table, REUSE_ID, _rowTemplate);
    auto* bookRow = cell ? cell->game_object().get<CellBookMinion>() : nullptr;
    if (!bookRow)
        return cell;
    for (size_t i = 0; i < bookRow->_parts.size(); ++i) {
        CellPartBookMinion* part = bookRow->_parts[i].get();
        if (!part)
            continue;
        const size_t at = static_cast<size_t>(row) * NUM_PARTS + i;
        if (at < _minionIndexList.size())
            part->SetItem(_minionIndexList[at]);
        else
            part->Clear();
    }
    return cell;
}

void PopupBookMinions::visibility_changed(engine::TableView& /*table*/, int row, bool isVisible)
{
    spdlog::debug("Row {0} visibility changed to {1}", row, isVisible);
}
