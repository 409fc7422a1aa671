/*
 * Lists the held daily quests and keeps the time line current. GoActive prepares the table, which
 * then pulls its rows from this object as data source; update refreshes the visible rows and
 * checks the refill every frame. The daily quest controller owns the quests and is looked up anew
 * at each use, so its absence gives an empty list.
 */
#include "economy/screens/PopupDailyQuest.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "data/ZUFormatter.h"
#include "economy/ZUDailyQuestController.h"
#include "economy/screens/CellDailyQuest.h"
#include "engine/App.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Objects.h"
#include "engine/ResourceRegistry.h"
#include "engine/Text.h"
#include "shell/screens/ScreenParts.h"

namespace {
ZUDailyQuestController* DailyQuests() { return engine::find_first<ZUDailyQuestController>(); }
} // namespace

void PopupDailyQuest::GoActive()
{
    if (ZUDailyQuestController* daily = DailyQuests())
        daily->ResetBadge();
    // Done before the table is loaded, so that quests made by a refill are already in the first
    // row count.
    ShowRemainOrRefill();
    if (engine::TableView* table = m_tableView.get()) {
        table->set_data_source(this);
        table->reload();
    }
}

bool PopupDailyQuest::ShowRemainOrRefill()
{
    ZUDailyQuestController* daily = DailyQuests();
    if (!daily)
        return false;
    const double left = daily->GetRemainTime();
    // Fractions are cut off, so 59.9 shows as 59 seconds and 0.4 already counts as due. A NaN or
    // infinite time becomes 0 and takes the refill branch, which also keeps the integer cast below
    // defined.
    const double whole = std::isfinite(left) ? std::trunc(left) : 0.0;
    engine::Text* desc = _tDesc.get();
    if (whole <= 0.0) {
        if (desc)
            desc->set_text(ScreenParts::Localized("uiGetNewDailyQuests"));
        return daily->MakeFullDailyQuest();
    }
    if (desc)
        desc->set_text(engine::text::format("{0}: {1}", ScreenParts::Localized("uiRemainTime"),
                                            ZUFormatter::GetFormatedTimeHMS(static_cast<int32_t>(whole))));
    return false;
}

void PopupDailyQuest::update()
{
    engine::TableView* table = m_tableView.get();
    // Rows are touched while this popup is the table's source, thus not before the first GoActive.
    if (table && table->data_source() == this)
        for (int row : table->visible_rows())
            if (auto* cell = dynamic_cast<CellDailyQuest*>(table->cell_at(row)))
                cell->UpdateCell();
    // Quests made by a refill that came due while shown are listed now.
    if (ShowRemainOrRefill() && table)
        table->reload();
}

int PopupDailyQuest::rows(engine::TableView&)
{
    const ZUDailyQuestController* daily = DailyQuests();
    return daily ? daily->GetNumDailyQuest() : 0;
}

float PopupDailyQuest::row_height(engine::TableView&, int)
{
    return static_cast<float>(engine::app().application().screen_width()) * ROW_HEIGHT_SHARE;
}

// Reuses a row that scrolled out when there is one and otherwise instantiates it. Null is returned
// when the quest or the row resource is not there.
engine::TableCell* PopupDailyQuest::cell_for_row(engine::TableView& table, int row)
{
    const ZUDailyQuestController* daily = DailyQuests();
    const DailyQuest* dq = daily ? daily->GetDailyQuest(row) : nullptr;
    if (!dq)
        return nullptr;
    auto* cell = static_cast<CellDailyQuest*>(table.dequeue(CellDailyQuest::REUSE_ID));
    if (!cell) {
        engine::GameObject* made = engine::app().resources().instantiate(CELL_RESOURCE);
        cell = made ? made->get<CellDailyQuest>() : nullptr;
        if (!cell)
            return nullptr;
        // Without the reuse id a new row could not be found by the dequeue above.
        cell->set_reuse_id(CellDailyQuest::REUSE_ID);
    }
    // A reused row still holds its former quest, so it is reset for new and reused rows alike.
    cell->Reset(*dq, row, &table);
    return cell;
}

void PopupDailyQuest::visibility_changed(engine::TableView&, int row, bool visible)
{
    spdlog::debug("Row {} visibility changed to {}", row, visible);
}
