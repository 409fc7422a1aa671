/*
 * Lists the owned relics that could replace the one worn in a gear slot, with the worn relic shown
 * above them. GoActive copies the matching relics into _gearItems and sorts them, then makes
 * itself the table's data source and reloads. The table then calls back for the row count, height
 * and cells, which all read that list. The list is rebuilt only by GoActive, so it is a snapshot
 * of the moment of opening.
 */
#include "collection/screens/PopupRelicSlotChange.h"

#include <algorithm>

#include "collection/TemplateCell.h"
#include "collection/ZURelicController.h"
#include "collection/screens/CellRelicSlotChange.h"
#include "collection/screens/MinionScreenKit.h"
#include "collection/screens/RelicTexts.h"
#include "data/Defs.h"
#include "engine/GameObject.h"
#include "engine/Objects.h"
#include "engine/Text.h"
#include "engine/ui/RectLayout.h"
#include "shell/PanelParam.h"
#include "shell/screens/ScreenParts.h"

using MinionScreenKit::SetShown;
using MinionScreenKit::SetText;

// Rank decides first: rank 5 at reinforce 0 comes before rank 4 at reinforce 9. Equal relics
// compare false both ways, as the sort requires, so the comparisons must stay strict.
bool PopupRelicSlotChange::CompareRank(const ZURelicData& a, const ZURelicData& b)
{
    if (a._rank != b._rank)
        return a._rank > b._rank;
    return a._reinforce > b._reinforce;
}

void PopupRelicSlotChange::GoActive()
{
    if (!isLoad) {
        // A frame already assigned is kept; one is created only when there is an image to hold it.
        if (!_frameRelic && _imgRelicCurrentEquip)
            _frameRelic = FrameRelic::CreateIn(&_imgRelicCurrentEquip->game_object());
        isLoad = true;
    }
    const PanelParam* param = game_object().get<PanelParam>();
    const uint32_t current = param ? param->GetParam() : 0;
    const int32_t gear = param ? param->GetParamIndex() : -1;
    const ZURelicController* relics = engine::find_first<ZURelicController>();
    // Emptied even without a controller, so the rows of an earlier opening do not stay.
    _gearItems.clear();
    if (relics)
        for (const ZURelicData& r : relics->GetAllItemList())
            if (Defs::Index(r._gearIndex) == gear && r.GetId() != current)
                _gearItems.push_back(r);
    // Stable, so relics equal in rank and reinforce keep the controller's order.
    std::stable_sort(_gearItems.begin(), _gearItems.end(), CompareRank);
    SetShown(_tGuideNoneRelic, _gearItems.empty());

    // Id 0 means an open slot and skips the lookup; an id that is not found is shown the same way,
    // as nothing worn.
    const ZURelicData* worn = relics && current != 0 ? relics->GetData(current) : nullptr;
    if (!worn) {
        if (FrameRelic* frame = _frameRelic.get())
            frame->Hide();
        SetText(_tName, ScreenParts::Localized("uiNoneCurrentRelic"));
        SetText(_tDesc, "");
    } else {
        if (FrameRelic* frame = _frameRelic.get())
            frame->Reset(worn->_index, worn->_reinforce, true);
        SetText(_tName, engine::text::format("{0} <color=#5FF34BFF>{1}</color>", RelicTexts::Name(worn->_index),
                                             ScreenParts::Localized("uiEquiping")));
        SetText(_tDesc, RelicTexts::EffectLine(RelicTexts::INVEN_EFFECT, worn->_index, worn->GetEffectValue()));
    }
    if (engine::TableView* table = m_tableV.get()) {
        // The source must be set before the reload, which asks it for the rows.
        table->set_data_source(this);
        table->reload();
    }
}

int PopupRelicSlotChange::rows(engine::TableView& /*table*/) { return static_cast<int>(_gearItems.size()); }

float PopupRelicSlotChange::row_height(engine::TableView& /*table*/, int /*row*/)
{
    // Row height follows the screen width to keep its proportion: a width of 1220 gives 200.
    return engine::RectLayout::screen_size().x / 6.1f;
}

engine::TableCell* PopupRelicSlotChange::cell_for_row(engine::TableView& table, int row)
{
    engine::TableCell* cell = TemplateCell::Take(table, REUSE_ROW, _rowTemplate);
    // A row outside the list still returns a cell, just without filling it. The cell may be a
    // reused one, so Reset has to run for each valid row.
    if (row >= 0 && row < static_cast<int>(_gearItems.size()))
        if (auto* view = cell->game_object().get<CellRelicSlotChange>())
            view->Reset(_gearItems[static_cast<size_t>(row)]);
    return cell;
}
