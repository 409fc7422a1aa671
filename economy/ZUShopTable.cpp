// The shop tab's table: two entries a row of the shown category, and the
// five category toggles.
#include <spdlog/spdlog.h>

#include "economy/ZUShopController.h"
#include "economy/screens/CellShop.h"
#include "engine/App.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/ResourceRegistry.h"

// Makes the controller the table's data source and wires the toggles by position, so `toggles`
// must come in the order of `handlers`: item, buff, resource, package, random box. A null table or
// toggle is accepted and skipped.
void ZUShopController::SetScreens(engine::TableView* table, const std::string& cellResource,
                                  const std::array<engine::Toggle*, 5>& toggles)
{
    m_mainTableV = table;
    _cellResource = cellResource;
    if (table)
        table->set_data_source(this);
    using Handler = void (ZUShopController::*)(bool);
    constexpr std::array<Handler, 5> handlers = {
        &ZUShopController::ToggleTabItem, &ZUShopController::ToggleTabBuff, &ZUShopController::ToggleTabResource,
        &ZUShopController::ToggleTabPackage, &ZUShopController::ToggleTabRandomBox};
    const engine::Ref<ZUShopController> self(this);
    for (size_t i = 0; i < toggles.size(); ++i) {
        _toggles[i] = toggles[i];
        if (engine::Toggle* toggle = toggles[i]) {
            // Clearing first keeps a second SetScreens call from leaving two listeners on one
            // toggle, which would reload the table twice per tap.
            toggle->on_value_changed.remove_all();
            // The listener holds a Ref rather than `this`, so a toggle that outlives the
            // controller finds null and does nothing.
            toggle->on_value_changed.add([self, handler = handlers[i]](bool on) {
                if (ZUShopController* shop = self.get())
                    (shop->*handler)(on);
            });
        }
    }
}

void ZUShopController::SelectCategory(SHOP_CATEGORY category, bool isOn)
{
    // A toggle going off reports too; ignoring it leaves the choice to the one that went on.
    if (!isOn)
        return;
    // Must be set before the reload, because rows and cell_for_row both read the list of
    // _category.
    _category = category;
    ReloadTable();
}

void ZUShopController::ToggleTabItem(bool isOn) { SelectCategory(SHOP_CATEGORY::ITEM, isOn); }
void ZUShopController::ToggleTabBuff(bool isOn) { SelectCategory(SHOP_CATEGORY::BUFF, isOn); }
void ZUShopController::ToggleTabResource(bool isOn) { SelectCategory(SHOP_CATEGORY::RESOURCE, isOn); }
void ZUShopController::ToggleTabPackage(bool isOn) { SelectCategory(SHOP_CATEGORY::PACKAGE, isOn); }
void ZUShopController::ToggleTabRandomBox(bool isOn) { SelectCategory(SHOP_CATEGORY::RANDOM_BOX, isOn); }

void ZUShopController::ReloadTable()
{
    if (engine::TableView* table = m_mainTableV.get())
        table->reload();
}

int ZUShopController::rows(engine::TableView&)
{
    if (_category < SHOP_CATEGORY::ITEM || _category >= SHOP_CATEGORY::MAX) {
        spdlog::error("NOT Allowed!!!");
        return 0;
    }
    // Rounds up so that an odd last entry gets its own row: 5 entries give (5 + 1) / 2 = 3 rows, 4
    // give 5 / 2 = 2.
    return (static_cast<int>(GetList(_category).size()) + 1) / NUM_PARTS;
}

float ZUShopController::row_height(engine::TableView&, int)
{
    return static_cast<float>(engine::app().application().screen_width()) / ROW_HEIGHT_DIVISOR;
}

// Fills a reused cell if the table has one, else a new one from the cell resource; null when that
// resource gives no CellShop.
engine::TableCell* ZUShopController::cell_for_row(engine::TableView& table, int row)
{
    const std::vector<ZUShopData>& list = GetList(_category);
    auto* cell = static_cast<CellShop*>(table.dequeue(CellShop::REUSE_ID));
    if (!cell) {
        engine::GameObject* made = engine::app().resources().instantiate(_cellResource);
        cell = made ? made->get<CellShop>() : nullptr;
        if (!cell)
            return nullptr;
        // The id lets a later dequeue find this cell, and the cast above relies on only CellShop
        // cells carrying it.
        cell->set_reuse_id(CellShop::REUSE_ID);
    }
    for (int i = 0; i < NUM_PARTS; ++i) {
        CellShopPart* part = cell->_parts[static_cast<size_t>(i)].get();
        if (!part)
            continue;
        // Row 1 shows entries 2 and 3. With 3 entries in the list, position 3 is past the end and
        // that part is cleared, so a reused cell does not keep its former entry.
        const size_t at = static_cast<size_t>(NUM_PARTS * row + i);
        if (at < list.size())
            part->ResetData(list[at]);
        else
            part->Clear();
    }
    return cell;
}

// Searches only the rows on display, so null also means that the entry is scrolled out or belongs
// to another category.
CellShopPart* ZUShopController::VisiblePart(int shopIndex) const
{
    engine::TableView* table = m_mainTableV.get();
    if (!table || !table->game_object().active_in_hierarchy())
        return nullptr;
    for (int row : table->visible_rows()) {
        auto* cell = static_cast<CellShop*>(table->cell_at(row));
        if (!cell)
            continue;
        for (const auto& ref : cell->_parts)
            if (CellShopPart* part = ref.get(); part && part->ShownIndex() == shopIndex)
                return part;
    }
    return nullptr;
}

void ZUShopController::RefreshAdButton(int shopIndex)
{
    if (CellShopPart* part = VisiblePart(shopIndex))
        part->RefreshAdButton();
}
