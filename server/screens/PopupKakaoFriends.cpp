/*
 * Acts as data source for a friends table that reports zero rows, so the cell and height methods
 * matter only once rows returns more. Refresh reloads the whole table, while UpdateCells changes
 * just the present state of the cells on screen.
 */
#include "server/screens/PopupKakaoFriends.h"

#include <spdlog/spdlog.h>

#include "engine/App.h"
#include "engine/Application.h"
#include "engine/ResourceRegistry.h"
#include "server/screens/CellKakaoFriend.h"
#include "server/screens/PopupInviteKakaoFriends.h"

void PopupKakaoFriends::Refresh()
{
    if (m_tableView)
        m_tableView->reload();
}

void PopupKakaoFriends::UpdateCells()
{
    if (!m_tableView)
        return;
    // The dynamic_cast skips rows whose cell is null or of another type.
    for (int row : m_tableView->visible_rows())
        if (auto* cell = dynamic_cast<CellKakaoFriend*>(m_tableView->cell_at(row)))
            cell->ResetPresentState();
}

float PopupKakaoFriends::row_height(engine::TableView&, int)
{
    return static_cast<float>(engine::app().application().screen_width()) / PopupInviteKakaoFriends::ROW_HEIGHT_DIVISOR;
}

engine::TableCell* PopupKakaoFriends::cell_for_row(engine::TableView& table, int)
{
    // A reused cell already carries its id; only a newly made one needs it set below.
    if (engine::TableCell* cell = table.dequeue(CellKakaoFriend::REUSE_ID))
        return cell;
    engine::GameObject* made = engine::app().resources().instantiate(CELL_RESOURCE);
    CellKakaoFriend* cell = made ? made->get<CellKakaoFriend>() : nullptr;
    if (cell)
        cell->set_reuse_id(CellKakaoFriend::REUSE_ID);
    return cell;
}

void PopupKakaoFriends::visibility_changed(engine::TableView&, int row, bool visible)
{
    spdlog::debug("Row {} visibility changed to {}", row, visible);
}
