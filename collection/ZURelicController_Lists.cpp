// The relic collection's inventory order, the tab's buttons, the display
// receivers and the two list views.
#include <algorithm>
#include <tuple>

#include <spdlog/spdlog.h>

#include "collection/TemplateCell.h"
#include "collection/ZURelicController.h"
#include "data/ZUDataManager.h"
#include "engine/Objects.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/TableCell.h"
#include "shell/PopupManager.h"
#include "state/ZULocalUser.h"

// ---- Inventory order ----------------------------------------------------------------------

void ZURelicController::ReloadInvenList()
{
    // The list is rebuilt from scratch and leaves out relics worn in a slot. rows() and
    // FillInvenRow read this list, so a caller rebuilds it before reloading the view; otherwise
    // the table shows the old order.
    _invenItemList.clear();
    for (const auto& [id, relic] : _items)
        if (!IsOnDeck(id))
            _invenItemList.push_back(id);
    SortIds(_invenItemList);
}

// The ids are sorted in place. Each id must be a key of _items, because the lookup uses at(),
// which throws on an unknown id.
void ZURelicController::SortIds(std::vector<uint32_t>& ids) const
{
    const ZUDataManager& data = ZUDataManager::Instance();
    // First key ascending, then the higher rank (or reinforce) first; the
    // kinds are read from the relic rows.
    auto keys = [&](uint32_t id) {
        const ZURelicData& r = _items.at(id);
        const ZU_DB::RelicParam& row = data.GetRelicInfo(r._index);
        switch (_typeSort) {
        // Both values are negated so that the ascending sort puts high numbers first: rank 5 with
        // reinforce 3 gives (-5, -3), ahead of rank 5 with reinforce 1 (-5, -1) and rank 4 with
        // reinforce 9 (-4, -9).
        case TYPE_SORT::RANK: return std::tuple(-r._rank, -r._reinforce);
        // Despite its name this mode groups by the gear index of the relic row, matching its
        // caption; the reinforce value plays no part.
        case TYPE_SORT::REINFORCE: return std::tuple(row.GearIndex(), -r._rank);
        case TYPE_SORT::SPECIES: return std::tuple(row.Effect(), -r._rank);
        case TYPE_SORT::IS_MAGIC: return std::tuple(row.Token(), -r._rank);
        // Equal keys for all ids leave the incoming order as it is, because the sort is stable.
        default: return std::tuple(0, 0);
        }
    };
    // Stability keeps relics with equal keys in the order in which _items yields them, so repeated
    // reloads do not shuffle them. The keys are computed again for each comparison and must depend
    // on nothing that changes during the sort.
    std::stable_sort(ids.begin(), ids.end(), [&](uint32_t a, uint32_t b) { return keys(a) < keys(b); });
}

// A mode without a caption, MAX included, yields an empty view.
std::string_view ZURelicController::SortCaption(TYPE_SORT mode)
{
    switch (mode) {
    case TYPE_SORT::RANK: return "랭크순";
    case TYPE_SORT::REINFORCE: return "장비순";
    case TYPE_SORT::SPECIES: return "효과순";
    case TYPE_SORT::IS_MAGIC: return "룬 종류순";
    default: return {};
    }
}

void ZURelicController::ClickChangeSort()
{
    const auto mode = Defs::Index(_typeSort);
    const auto count = Defs::Index(TYPE_SORT::MAX);
    // Steps to the next mode and wraps at the end: with a count of 4, mode 3 becomes (3 + 1) % 4 =
    // 0. A value outside the range restarts at 0 instead of being carried on.
    _typeSort = static_cast<TYPE_SORT>(mode >= 0 && mode < count ? (mode + 1) % count : 0);
    engine::send(_topMenu, "SortChangeString", engine::Value(std::string(SortCaption(_typeSort))));
    // The order depends on _typeSort, so the list is sorted again after the mode changes and
    // before the view asks for its rows.
    ReloadInvenList();
    ReloadInvenTableV();
}

void ZURelicController::ClickGotoInven()
{
    // NotifyChangeSubToken skips the rebuild while the inventory view is hidden, so the list may
    // be stale when the player comes here.
    ReloadInvenList();
    ReloadInvenTableV();
}

void ZURelicController::ShowDetailFromInven(uint32_t itemID)
{
    if (PopupManager* pm = PopupManager::Instance())
        pm->Show(POPUP::RELIC_DETAIL, itemID, engine::Value(-1));
}

// ---- The slot widgets and the views -----------------------------------------------------------

void ZURelicController::ReloadMainTableV()
{
    // The slot state comes from the user's gear slots, not from the relics. A slot stores just the
    // id of its relic, which is looked up again on each redraw.
    const auto& slots = ZULocalUser::Instance()._gearRelics;
    for (int32_t g = 0; g < NUM_GEARS; ++g) {
        IEquipGearUI* widget = _uiEquipGears[static_cast<size_t>(g)].get();
        if (!widget)
            continue;
        const ZUGearRelic& slot = slots[static_cast<size_t>(g)];
        switch (slot._statusGear) {
        case STATUS_GEAR::EQUIPED:
            // A slot marked as equipped whose relic can't be found is drawn as open, so the widget
            // doesn't go on showing a relic that is gone.
            if (const ZURelicData* relic = GetData(slot._idRelic))
                widget->Equip(*relic);
            else
                widget->Open();
            break;
        case STATUS_GEAR::LOCKED: widget->Lock(); break;
        default: widget->Open(); break;
        }
    }
}

void ZURelicController::ReloadView(const engine::Ref<engine::TableView>& view)
{
    if (engine::TableView* v = view.get())
        v->reload();
}

void ZURelicController::ReloadInvenTableV() { ReloadView(m_invenTableV); }
void ZURelicController::ReloadShopTableV() { ReloadView(m_shopTableV); }

void ZURelicController::SetTableViews(engine::TableView* shopView, engine::TableView* invenView)
{
    // The refs are stored before the data source is set, because rows() and cell_for_row tell the
    // two tables apart by comparing against them.
    m_shopTableV = shopView;
    m_invenTableV = invenView;
    // Before initialization the views are just remembered, and no data source is attached here.
    if (!_isInited)
        return;
    for (engine::TableView* view : {shopView, invenView})
        if (view)
            view->set_data_source(this);
}

void ZURelicController::SetCellTemplates(std::string shopCell, std::string invenRow)
{
    m_shopCellTemplate = std::move(shopCell);
    m_invenRowTemplate = std::move(invenRow);
}

void ZURelicController::SetEquipGearUI(int32_t gearIndex, IEquipGearUI* widget)
{
    if (gearIndex < 0 || gearIndex >= NUM_GEARS)
        return;
    // A null widget is accepted and unbinds the slot; ReloadMainTableV skips empty entries.
    _uiEquipGears[static_cast<size_t>(gearIndex)] = widget;
    // A widget that arrives after initialization is given its gear index first and then drawn. The
    // redraw covers all slots, not just this one.
    if (_isInited && widget) {
        widget->Init(gearIndex);
        ReloadMainTableV();
    }
}

// ---- Display receivers --------------------------------------------------------------------------

void ZURelicController::NotifyChangeSubToken(int32_t /*subTokenNum*/)
{
    // The number itself is ignored. Rebuilding and sorting is done just while the inventory view
    // is on screen; ClickGotoInven rebuilds the list for a view that was hidden.
    engine::TableView* view = m_invenTableV.get();
    if (view && view->game_object().active_in_hierarchy()) {
        ReloadInvenList();
        ReloadInvenTableV();
    }
}

void ZURelicController::ChangedTokenNum(const engine::Value& /*num*/)
{
    engine::TableView* view = m_shopTableV.get();
    if (!view || !view->game_object().active_in_hierarchy())
        return;
    // The cells on screen are updated in place without reloading the table, so they keep their
    // items. A row without a cell, or a cell without the shop component, is passed over.
    for (int row : view->visible_rows())
        if (engine::TableCell* cell = view->cell_at(row))
            if (auto* shopCell = cell->game_object().get<IRelicShopCell>())
                shopCell->InteractiveBuy();
}

// ---- List views ----------------------------------------------------------------------------------

int ZURelicController::rows(engine::TableView& table)
{
    if (&table == m_shopTableV.get())
        return static_cast<int>(_shopItemIndexList.size());
    if (&table == m_invenTableV.get()) {
        // The whole capacity, and every relic past it (boxes and replies may
        // overfill the inventory) still reachable.
        const int places = std::max(GetInvenCapacity(), static_cast<int>(_invenItemList.size()));
        // Rounds up so that a partly filled last row still counts: if NUM_PARTS were 5, 12 places
        // would give (12 + 4) / 5 = 3 rows.
        return (places + NUM_PARTS - 1) / NUM_PARTS;
    }
    // A table that is neither of the two current views has no rows.
    return 0;
}

// Pixels: the fraction of the screen width.
float ZURelicController::row_height(engine::TableView& /*table*/, int /*row*/)
{
    return engine::RectLayout::screen_size().x * ROW_HEIGHT;
}

void ZURelicController::FillInvenRow(engine::TableCell& cell, int row)
{
    auto* view = cell.game_object().get<IRelicInvenRow>();
    if (!view)
        return;
    // Each part is either set or cleared. Cells are taken under a reuse name, so a part left alone
    // could still show the relic of an earlier row.
    for (int32_t part = 0; part < NUM_PARTS; ++part) {
        // Turns row and part into a position in the list: with 5 parts, row 2 and part 1 give 2 *
        // 5 + 1 = 11. Positions past the end of the list are the empty places of the capacity.
        const size_t place = static_cast<size_t>(row) * NUM_PARTS + static_cast<size_t>(part);
        const ZURelicData* relic = place < _invenItemList.size() ? GetData(_invenItemList[place]) : nullptr;
        if (relic)
            view->SetItem(part, *relic);
        else
            view->Clear(part);
    }
}

engine::TableCell* ZURelicController::cell_for_row(engine::TableView& table, int row)
{
    if (&table == m_invenTableV.get()) {
        engine::TableCell* cell = TemplateCell::Take(table, REUSE_INVEN_ROW, m_invenRowTemplate);
        FillInvenRow(*cell, row);
        return cell;
    }
    // A table other than the inventory view is served as the shop.
    engine::TableCell* cell = TemplateCell::Take(table, REUSE_SHOP_CELL, m_shopCellTemplate);
    // A row past the list still gets a cell, but no item is written into it.
    if (row >= 0 && row < static_cast<int>(_shopItemIndexList.size()))
        if (auto* shopCell = cell->game_object().get<IRelicShopCell>())
            shopCell->ResetNoEffect(row, _shopItemIndexList[static_cast<size_t>(row)]);
    return cell;
}

// ---- Call by name -----------------------------------------------------------------------------------

const engine::MethodTable* ZURelicController::method_table() const
{
    // Built once, on the first call, on top of the base component's table. The strings are the
    // names callers use, so renaming a method here must not change its string.
    static const engine::MethodTable table(Component::method_table(),
                                           {
                                               {"NotifyChangeSubToken", &ZURelicController::NotifyChangeSubToken},
                                               {"ChangedTokenNum", &ZURelicController::ChangedTokenNum},
                                           });
    return &table;
}
