/*
 * Shows one relic in a popup, either an owned one found by id or a plain kind found by index.
 * GoActive settles the mode and takes a copy of the owned relic, then fills the header and
 * refreshes the detail and revolution pages. RefreshDisplayAll can be called again on its own to
 * pick up changes to the owned relic. Both paths take the index from ShownIndex, so the header and
 * the frame agree.
 */
#include "collection/screens/PopupRelicDetail.h"

#include <spdlog/spdlog.h>

#include "collection/ZURelicController.h"
#include "collection/screens/FrameRelic.h"
#include "collection/screens/MinionScreenKit.h"
#include "collection/screens/PanelRelicDetail.h"
#include "collection/screens/PanelRelicRev.h"
#include "collection/screens/RelicScreenKit.h"
#include "collection/screens/RelicTexts.h"
#include "data/ZUDataManager.h"
#include "engine/Text.h"
#include "shell/PanelParam.h"

using MinionScreenKit::SetShown;
using MinionScreenKit::SetText;

uint32_t PopupRelicDetail::GetId() const
{
    const PanelParam* param = game_object().get<PanelParam>();
    return param ? param->GetParam() : 0;
}

int32_t PopupRelicDetail::GetIndex() const
{
    const PanelParam* param = game_object().get<PanelParam>();
    return param ? param->GetParamIndex() : 0;
}

// The copied relic wins over the argument, which may be -1 for an inventory relic.
int32_t PopupRelicDetail::ShownIndex() const { return _item ? _item->_index : _indexForShop; }

void PopupRelicDetail::GoActive()
{
    if (!isLoaded) {
        _frameRelic = FrameRelic::CreateIn(_imgFrame.get());
        isLoaded = true;
    }
    _itemID = GetId();
    // Drops the relic of the previous opening; otherwise ShownIndex would keep answering with it
    // in shop mode.
    _item.reset();
    // Hidden by default, since the code below only ever turns it on.
    SetShown(_btnHowToGet, false);
    if (_itemID != 0) {
        const ZURelicController* relics = RelicScreenKit::Relics();
        if (const ZURelicData* owned = relics ? relics->GetData(_itemID) : nullptr)
            _item = *owned;
        else
            spdlog::warn("PopupRelicDetail: relic {} is not owned; shown by its index", _itemID);
    }
    // An id that is no longer owned also ends up here without a copy, so the popup falls back to
    // shop mode. This is set before the pages refresh because they can ask IsForShop and
    // ShownIndex.
    _isForShop = !_item;
    _indexForShop = GetIndex();
    const int32_t index = ShownIndex();
    SetText(_tRelicName, RelicTexts::Name(index));
    SetText(_tGearType, RelicScreenKit::GearTypeLine(index));
    const ZUDataManager& data = ZUDataManager::Instance();
    SetShown(_toggleRevolution, data.GetRevolutionRelicInfo(index) != nullptr);
    if (_isForShop && data.GetRevBeforeIndex(index) != -1)
        if (engine::Button* how = _btnHowToGet.get()) {
            how->game_object().set_active(true);
            // The popup is reused, so the listener of the earlier relic must go or one press would
            // open two recipes.
            how->on_click.remove_all();
            how->on_click.add([index] { MinionScreenKit::Show(POPUP::RELIC_REV_MATERIAL, 0, index); }, this);
        }
    SetText(_tMaxLevel, engine::text::format("{0}", data.GetLocalizedString("uiMaxRelicLevel")));
    RefreshDisplayAll();
    if (PanelRelicRev* rev = _relicRev.get())
        rev->RefreshDisplay(_isForShop);
}

void PopupRelicDetail::RefreshDisplayAll()
{
    // Copies the relic again so a changed reinforce shows. If it is no longer owned, the last copy
    // stays on display.
    if (_item)
        if (const ZURelicController* relics = RelicScreenKit::Relics())
            if (const ZURelicData* owned = relics->GetData(_itemID))
                _item = *owned;
    if (FrameRelic* frame = _frameRelic.get())
        frame->Reset(ShownIndex(), _item ? _item->_reinforce : 0, true);
    if (PanelRelicDetail* detail = _relicDetail.get())
        detail->RefreshDisplay();
}
