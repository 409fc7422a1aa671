// The roster as the data source of the minion tab's rows: filling the rows
// the three lists hand out, their per-frame work and the tutorial pointers
// of the deck view's first row.
#include "collection/ZUDeckController.h"

#include "collection/IMinionCells.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/TableCell.h"
#include "shell/main/ITutorialLink.h"
#include "shell/screens/ScreenParts.h"
#include "state/ZULocalUser.h"

namespace {

// Replaces the button's run-time listeners with one press.
template <class Fn>
void Bind(engine::Button* button, engine::Component* owner, Fn fn)
{
    // A missing button is skipped, so callers can pass a cell's getter result without checking it.
    if (!button)
        return;
    // Tables hand the same cell out for different rows. Without the removal, a refilled cell would
    // fire the press of its earlier row as well as the new one.
    button->on_click.remove_all();
    button->on_click.add(std::move(fn), owner);
}

void Unbind(engine::Button* button)
{
    if (button)
        button->on_click.remove_all();
}

// Does nothing while the table is missing or hidden, and passes over rows that have no live cell
// or whose cell carries no IMinionCell.
template <class Fn>
void ForEachVisible(engine::TableView* table, Fn fn)
{
    if (!table || !table->game_object().active_in_hierarchy())
        return;
    for (int row : table->visible_rows())
        if (engine::TableCell* cell = table->cell_at(row))
            if (auto* minionCell = cell->game_object().get<IMinionCell>())
                fn(*minionCell);
}

} // namespace

// Recognises the list by comparing the table's address with the three views; a table that is none
// of them leaves the cell untouched.
void ZUDeckController::BindCell(engine::TableView& table, int row, engine::TableCell& cell)
{
    // Listeners hold a Ref and resolve it at the moment of the press, so a press that arrives
    // after the controller is gone does nothing.
    engine::Ref<ZUDeckController> self = this;
    const auto call = [self](auto&& fn) {
        return [self, fn] {
            if (ZUDeckController* c = self.get())
                fn(*c);
        };
    };
    // Inventory rows carry a different component from the other two lists, so this case has to be
    // settled before IMinionCell is looked up.
    if (&table == m_invenTableV.get()) {
        auto* invenRow = cell.game_object().get<IMinionInvenRow>();
        if (!invenRow)
            return;
        for (int part = 0; part < IMinionInvenRow::NUM_PARTS; ++part) {
            // One table row shows NUM_PARTS items side by side. With three parts, row 2 part 1
            // would show list entry 2 * 3 + 1 = 7. A negative row turns into a huge index here,
            // fails the size check and is cleared.
            const size_t at = static_cast<size_t>(row * IMinionInvenRow::NUM_PARTS + part);
            // The list may still hold an id whose item has been removed since the last rebuild;
            // GetData then gives null and the part is cleared, like the unused parts of the last
            // row.
            const ZUMinionData* item = at < _invenItemList.size() ? GetData(_invenItemList[at]) : nullptr;
            if (item)
                invenRow->SetItem(part, *item);
            else
                invenRow->Clear(part);
        }
        return;
    }
    auto* minionCell = cell.game_object().get<IMinionCell>();
    if (!minionCell)
        return;
    if (&table == m_mainTableV.get()) {
        const ZUMinionData* item =
            row >= 0 && static_cast<size_t>(row) < _mainItemList.size() ? GetData(_mainItemList[static_cast<size_t>(row)]) : nullptr;
        if (!item)
            return;
        // The press captures the id, not the row or the record: a rebuild may move the item to
        // another row, and the pointer dies with the record.
        const uint32_t id = item->GetId();
        minionCell->Reset(*item);
        minionCell->SetLevelUpCaption(ScreenParts::Localized("uiLevelup"));
        // Deck and shop rows share IMinionCell, so buy presses left from use as a shop row are
        // dropped here, as the shop case drops the upgrade press.
        Unbind(minionCell->GetBuyButton());
        Unbind(minionCell->GetBuyDiaButton());
        Bind(minionCell->GetLeftButton(), this, call([id](ZUDeckController& c) { c.ClickDeckDetail(id); }));
        Bind(minionCell->GetUpgradeButton(), this, call([id](ZUDeckController& c) { c.ClickEndLong(id, 1); }));
        return;
    }
    if (&table == m_shopTableV.get()) {
        if (row < 0 || static_cast<size_t>(row) >= _shopItemIndexList.size())
            return;
        const ZUShopItem entry = _shopItemIndexList[static_cast<size_t>(row)];
        minionCell->ResetNoEffect(entry._index, entry._type);
        minionCell->SetBuyCaption(ScreenParts::Localized("uiBuy"));
        Unbind(minionCell->GetUpgradeButton());
        // The purchase presses capture the row, which holds only until the shop list changes. Both
        // purchases check range and entry type again before they act.
        Bind(minionCell->GetBuyButton(), this, call([row](ZUDeckController& c) { c.BuyItem(row); }));
        Bind(minionCell->GetBuyDiaButton(), this, call([row](ZUDeckController& c) { c.ClickBuyDia(row); }));
        const int32_t index = entry._index;
        // A shop entry is not an owned item, so id 0 is passed and the data index identifies the
        // minion; the deck passes the id with index -1 instead.
        Bind(minionCell->GetLeftButton(), this, call([index](ZUDeckController& c) { c.ShowDetailItem(0, index); }));
    }
}

// The deck view takes precedence: while it is active the shop rows get no work, even if their
// table is active too.
void ZUDeckController::update()
{
    if (!_isInited)
        return;
    engine::TableView* deckView = m_mainTableV.get();
    if (deckView && deckView->game_object().active_in_hierarchy()) {
        const float dt = engine::delta_time();
        ForEachVisible(deckView, [dt](IMinionCell& cell) {
            cell.InteractiveUpgrade();
            cell.DoUpdate(dt);
        });
        return;
    }
    ForEachVisible(m_shopTableV.get(), [](IMinionCell& cell) { cell.InteractiveBuy(); });
}

// Walks the rows itself instead of using ForEachVisible, so the cells are redrawn even while the
// deck view is hidden.
void ZUDeckController::RedrawDeckRows(uint32_t mid)
{
    engine::TableView* deckView = m_mainTableV.get();
    if (!deckView)
        return;
    for (int row : deckView->visible_rows())
        if (engine::TableCell* cell = deckView->cell_at(row))
            if (auto* minionCell = cell->game_object().get<IMinionCell>())
                if (minionCell->GetMinionId() == mid)
                    minionCell->ResetDisplay(true);
}

IMinionCell* ZUDeckController::FirstDeckCell() const
{
    engine::TableView* deckView = m_mainTableV.get();
    engine::TableCell* cell = deckView ? deckView->cell_at(0) : nullptr;
    return cell ? cell->game_object().get<IMinionCell>() : nullptr;
}

void ZUDeckController::ActiveArrowUpgrade_Conditionally()
{
    if (IMinionCell* cell = FirstDeckCell())
        cell->ActiveArrowUpgrade();
}

void ZUDeckController::ActiveArrowDetail_Conditionally()
{
    if (IMinionCell* cell = FirstDeckCell())
        cell->ActiveArrowDetail();
}

void ZUDeckController::UnactiveArrowUpgrade()
{
    if (IMinionCell* cell = FirstDeckCell())
        cell->UnactiveArrowUpgrade();
}

void ZUDeckController::UnactiveArrowDetail()
{
    if (IMinionCell* cell = FirstDeckCell())
        cell->UnactiveArrowDetail();
}

void ZUDeckController::ClickDeckDetail(uint32_t id)
{
    if (!ZULocalUser::Instance().GetTutorialDone(TUTORIAL_INDEX::FIRST_PRESS_MINION_DETAIL)) {
        if (ITutorialLink* tutorial = ITutorialLink::Find())
            tutorial->ShowTutorial(TUTORIAL_INDEX::FIRST_PRESS_MINION_DETAIL, 0.01f);
        // The pointer goes away even when no tutorial link was found, and the detail view opens in
        // either case.
        UnactiveArrowDetail();
    }
    ShowDetailItem(id, -1);
}
