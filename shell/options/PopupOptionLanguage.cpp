/*
 * Acts as the data source of its own table: GoActive connects the two and reloads, and the table
 * then asks for row heights and cells.
 */
#include "shell/options/PopupOptionLanguage.h"

#include "engine/App.h"
#include "engine/Application.h"
#include "engine/ResourceRegistry.h"
#include "shell/options/CellLanguage.h"
#include "shell/screens/ScreenParts.h"

void PopupOptionLanguage::GoActive()
{
    if (_tTitle)
        _tTitle->set_text(ScreenParts::Localized("uiLanguage"));
    if (m_tableView) {
        m_tableView->set_data_source(this);
        m_tableView->reload();
    }
}

// At a screen width of 1080 a row is about 118.7 high.
float PopupOptionLanguage::row_height(engine::TableView&, int)
{
    return static_cast<float>(engine::app().application().screen_width()) / ROW_HEIGHT_DIVISOR;
}

engine::TableCell* PopupOptionLanguage::cell_for_row(engine::TableView& table, int row)
{
    auto* cell = static_cast<CellLanguage*>(table.dequeue(CellLanguage::REUSE_ID));
    if (!cell) {
        engine::GameObject* made = engine::app().resources().instantiate(CELL_RESOURCE);
        cell = made ? made->get<CellLanguage>() : nullptr;
        if (!cell)
            return nullptr;
        // Without the id, a later dequeue could not find this cell for reuse.
        cell->set_reuse_id(CellLanguage::REUSE_ID);
    }
    // Also needed for a reused cell, which may still hold another row's language.
    cell->Reset(row);
    return cell;
}
