// The PVP panel's pages and the three tables of records, the ground's
// ranking and the top 100.
#include <spdlog/spdlog.h>

#include "engine/GameObject.h"
#include "engine/ui/RectLayout.h"
#include "modes/ZUPVPController.h"
#include "modes/screens/CellPvpRanking.h"
#include "modes/screens/CellPvpRecord.h"
#include "modes/screens/CellPvpTop100.h"
#include "modes/screens/PopupShowOldTop100.h"
#include "modes/screens/PvpRowParts.h"
#include "modes/screens/TopMenuPvpRanking.h"
#include "server/ZULambdaAPI.h"
#include "shell/PopupManager.h"

namespace {

// A null object is skipped, so a panel with some parts left unset still turns its pages.
void SetActive(engine::GameObject* obj, bool active)
{
    if (obj)
        obj->set_active(active);
}

void SetActive(engine::TableView* table, bool active)
{
    if (table)
        table->game_object().set_active(active);
}

// Null without a client, which is logged; every caller tests the result before sending.
ZULambdaAPI* Api()
{
    ZULambdaAPI* api = ZULambdaAPI::Instance();
    if (!api)
        spdlog::warn("ZUPVPController: no cloud-function client for the PVP lists");
    return api;
}

// A page may turn when its list is kept or its request went out.
bool KeptOrAsked(bool loaded, bool (ZULambdaAPI::*request)())
{
    // A kept list sends nothing, so coming back to a page costs no request.
    if (loaded)
        return true;
    // No client, or a request that returns false, gives false here, and the toggle handlers then
    // leave the current page up.
    ZULambdaAPI* api = Api();
    return api && (api->*request)();
}

// The row's entry, or null outside 0 to size - 1. The sign is tested before the cast, since -1 as
// a size_t would be huge. The pointer goes straight into the board's vector, so use it at once and
// don't keep it across a change of the list.
template <class Row>
const Row* At(const std::vector<Row>& rows, int row)
{
    return row >= 0 && static_cast<size_t>(row) < rows.size() ? &rows[static_cast<size_t>(row)] : nullptr;
}

} // namespace

// ---- Pages -------------------------------------------------------------------------------

void ZUPVPController::ToggleTabLeague(bool isOn)
{
    // The league page depends on no list, so it turns without asking the server.
    if (isOn)
        ShowPage(m_goLeague.get());
}

void ZUPVPController::ToggleTabRecord(bool isOn)
{
    // isOn is tested first: the short circuit keeps a toggle being turned off from sending a
    // request.
    if (!isOn || !KeptOrAsked(IsLoadedRecord(), &ZULambdaAPI::CallPvpGetRecords))
        return;
    ShowPage(m_goRecord.get());
    // Not loaded: the reply fills the table.
    if (IsLoadedRecord())
        PvpRowParts::BindTable(m_recordTableView.get(), this);
}

// Works like the record page: a first visit shows the page at once and leaves the table to
// ResponseTop100, later visits bind the kept list here.
void ZUPVPController::ToggleTabTop100(bool isOn)
{
    if (!isOn || !KeptOrAsked(IsLoadedTop100(), &ZULambdaAPI::CallPvpGetTop100))
        return;
    ShowPage(m_goTop100.get());
    if (IsLoadedTop100())
        PvpRowParts::BindTable(m_top100TableView.get(), this);
}

void ZUPVPController::ToggleTabRanking(bool isOn)
{
    if (!isOn || !KeptOrAsked(IsLoadedRanking(), &ZULambdaAPI::CallPvpGetRanking))
        return;
    ShowPage(m_goMyRanking.get());
    // Until the list has come, the table and the guide stay as they are; the choice between them
    // below is for a loaded list only.
    if (!IsLoadedRanking())
        return;
    // Without a ground there is no ranking to show: the guide instead.
    const bool placed = _ground != 0;
    SetActive(m_rankingTableView.get(), placed);
    SetActive(m_rankingGuide.get(), !placed);
    // The table is bound only after it has been switched on, and not at all when the guide takes
    // its place.
    if (placed)
        PvpRowParts::BindTable(m_rankingTableView.get(), this);
}

// Pages are told apart by address. A null page matches only unset entries, which SetActive skips,
// so every page that exists goes off.
void ZUPVPController::ShowPage(engine::GameObject* page)
{
    for (engine::GameObject* each : {m_goLeague.get(), m_goMyRanking.get(), m_goRecord.get(), m_goTop100.get()})
        SetActive(each, each == page);
}

// ---- Replies -------------------------------------------------------------------------------

void ZUPVPController::ResponsePvpRecord()
{
    // FlagLoadedRecord has to run before this; without the flag the table is left alone.
    if (IsLoadedRecord())
        PvpRowParts::BindTable(m_recordTableView.get(), this);
}

void ZUPVPController::ResponsePvpRanking(int ground, int groundMinRating, int groundMaxRating, int rewardDia,
                                         int rewardHonor)
{
    // As with the records, the loaded flag must be set before this call, or neither the table nor
    // the header changes.
    if (!IsLoadedRanking())
        return;
    const bool placed = _ground != 0;
    SetActive(m_rankingTableView.get(), placed);
    if (placed)
        PvpRowParts::BindTable(m_rankingTableView.get(), this);
    // The header gets the reply's values whether or not the player has a ground; only the table
    // depends on that.
    if (TopMenuPvpRanking* header = _topMenuPvpRanking.get())
        header->Reset(ground, groundMinRating, groundMaxRating, rewardDia, rewardHonor);
}

void ZUPVPController::ResponseTop100()
{
    if (!IsLoadedTop100())
        return;
    SetActive(m_top100TableView.get(), true);
    PvpRowParts::BindTable(m_top100TableView.get(), this);
}

void ZUPVPController::ResponseOldTop100()
{
    // Only the open popup draws the earlier league; closed, the list waits.
    PopupManager* pm = PopupManager::Instance();
    engine::GameObject* popup = pm ? pm->FindShowedPopup(POPUP::OLD_LEAGUE_TOP100_SHOW) : nullptr;
    if (PopupShowOldTop100* show = popup ? popup->get<PopupShowOldTop100>() : nullptr)
        show->ResponseOldTop100();
}

// Asks even when a list is already kept, unlike the toggle. The visible page doesn't change; the
// new rows are bound by ResponsePvpRecord once the list is flagged as loaded.
void ZUPVPController::RefreshRecords()
{
    if (ZULambdaAPI* api = Api())
        api->CallPvpGetRecords();
}

void ZUPVPController::RefreshRankings()
{
    if (ZULambdaAPI* api = Api())
        api->CallPvpGetRanking();
}

void ZUPVPController::RefreshTop100()
{
    if (ZULambdaAPI* api = Api())
        api->CallPvpGetTop100();
}

// The smaller _diffTime goes first: for 60 and 300 this is 0 - 1 = -1, so the 60 leads. Equal
// times give 0. Comparing instead of subtracting the values can't overflow.
int ZUPVPController::CompareTime(const PvpRecord& itemX, const PvpRecord& itemY)
{
    return (itemX._diffTime > itemY._diffTime) - (itemX._diffTime < itemY._diffTime);
}

// The operands are swapped against CompareTime, so the larger value leads: 1500 and 1200 give 0 -
// 1 = -1, and the 1500 goes first.
int ZUPVPController::CompareRating(const PvpRanking& itemX, const PvpRanking& itemY)
{
    return (itemX._rating < itemY._rating) - (itemX._rating > itemY._rating);
}

// ---- The three tables -------------------------------------------------------------------------

float ZUPVPController::GetRowHeight(int row, bool smallAfterTop)
{
    const float width = engine::RectLayout::screen_size().x;
    // Rows count from 0, so row 9 is the last big one and row 10 the first small one. At a width
    // of 1140 a big row is 120 high and a small one 95.
    return width / (smallAfterTop && row >= BIG_ROWS ? SMALL_ROW_HEIGHT_DIVISOR : ROW_HEIGHT_DIVISOR);
}

// Tables are recognised by address, and any table that is neither the record nor the ranking one
// counts as the top 100. A fourth table would need its own branch here, in row_height and in
// cell_for_row.
int ZUPVPController::rows(engine::TableView& table)
{
    if (&table == m_recordTableView.get())
        return static_cast<int>(_boards.Records().size());
    if (&table == m_rankingTableView.get())
        return static_cast<int>(_boards.Rankings().size());
    return static_cast<int>(_boards.Top100().size());
}

float ZUPVPController::row_height(engine::TableView& table, int row)
{
    // Only the top 100 shrinks its rows after the tenth; the other two keep one height throughout.
    const bool isTop100 = &table != m_recordTableView.get() && &table != m_rankingTableView.get();
    return GetRowHeight(row, isTop100);
}

// Each branch takes a cell under its own reuse id, so the three row kinds don't mix, and fills it
// from the matching list. The cell is handed back even when it could not be filled.
engine::TableCell* ZUPVPController::cell_for_row(engine::TableView& table, int row)
{
    if (&table == m_recordTableView.get()) {
        engine::TableCell* cell = PvpRowParts::TakeCell(table, CellPvpRecord::REUSE_ID, m_recordCellTemplate);
        auto* shown = dynamic_cast<CellPvpRecord*>(cell);
        // Filled only if the cell has the expected type and the row is still in the list.
        if (const PvpRecord* record = At(_boards.Records(), row); shown && record)
            shown->Reset(*record);
        return cell;
    }
    if (&table == m_rankingTableView.get()) {
        engine::TableCell* cell = PvpRowParts::TakeCell(table, CellPvpRanking::REUSE_ID, m_rankingCellTemplate);
        auto* shown = dynamic_cast<CellPvpRanking*>(cell);
        // The row goes along as the place, counted from 0.
        if (const PvpRanking* ranking = At(_boards.Rankings(), row); shown && ranking)
            shown->Reset(*ranking, row);
        return cell;
    }
    engine::TableCell* cell = PvpRowParts::TakeCell(table, CellPvpTop100::REUSE_ID, m_top100CellTemplate);
    auto* shown = dynamic_cast<CellPvpTop100*>(cell);
    // The reward is kept apart from the ranking rows and is looked up by the same row number.
    if (const PvpRanking* ranking = At(_boards.Top100(), row); shown && ranking)
        shown->Reset(*ranking, row, _boards.Top100Reward(row));
    return cell;
}
