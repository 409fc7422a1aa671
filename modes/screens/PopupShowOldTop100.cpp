/*
 * Lists the top 100 of one earlier league, with the PVP controller holding the entries and this
 * popup serving them to the table. GoActive clears that shared list, binds the empty table and
 * sends the request; ResponseOldTop100 then sorts the list and binds again, which brings the rows
 * in.
 */
#include "modes/screens/PopupShowOldTop100.h"

#include <spdlog/spdlog.h>

#include "data/ZUDataManager.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "modes/ZUPVPController.h"
#include "modes/screens/CellShowOldTop100.h"
#include "modes/screens/PvpRowParts.h"
#include "server/ZULambdaAPI.h"
#include "shell/PanelParam.h"

void PopupShowOldTop100::GoActive()
{
    const PanelParam* param = game_object().get<PanelParam>();
    // Without a parameter the first league, 0, is shown.
    _league = param ? param->GetParamIndex() : 0;
    // The localized text is itself the format pattern. Leagues count from 0 but are shown from 1,
    // so league 0 reads as 1.
    PvpRowParts::SetText(m_tTitle.get(), engine::text::format(ZUDataManager::Instance().GetLocalizedString("uiLeagueResult"),
                                                              _league + 1));
    // Must come before the table is bound, or the rows of the league viewed earlier would show
    // under the new title.
    if (ZUPVPController* pvp = ZUPVPController::Find())
        pvp->ClearOldRankingTop100();
    PvpRowParts::BindTable(m_tableView.get(), this);
    if (ZULambdaAPI* api = ZULambdaAPI::Instance())
        api->CallPvpGetOldTop100(_league);
}

void PopupShowOldTop100::ResponseOldTop100()
{
    // Sorted before binding, because a row takes its entry and its place from the position in the
    // list.
    if (ZUPVPController* pvp = ZUPVPController::Find())
        pvp->SortOldTop100();
    PvpRowParts::BindTable(m_tableView.get(), this);
}

int PopupShowOldTop100::rows(engine::TableView&)
{
    const ZUPVPController* pvp = ZUPVPController::Find();
    return pvp ? static_cast<int>(pvp->Boards().OldTop100().size()) : 0;
}

float PopupShowOldTop100::row_height(engine::TableView&, int row) { return ZUPVPController::GetRowHeight(row, true); }

engine::TableCell* PopupShowOldTop100::cell_for_row(engine::TableView& table, int row)
{
    engine::TableCell* cell = PvpRowParts::TakeCell(table, CellShowOldTop100::REUSE_ID, m_cellTemplate);
    const ZUPVPController* pvp = ZUPVPController::Find();
    auto* shown = dynamic_cast<CellShowOldTop100*>(cell);
    // The list belongs to the controller and can be emptied between the table's count and this
    // call, so the row is checked against its present size; a row beyond it returns its cell
    // unfilled.
    if (shown && pvp && row >= 0 && static_cast<size_t>(row) < pvp->Boards().OldTop100().size())
        shown->Reset(pvp->Boards().OldTop100()[static_cast<size_t>(row)], row);
    return cell;
}

void PopupShowOldTop100::visibility_changed(engine::TableView&, int row, bool isVisible)
{
    spdlog::debug("Row {0} visibility changed to {1}", row, isVisible);
}
