/*
 * Shows one relic of the inventory from a stored copy; SetItem and Clear both prepare the frame
 * first, so either may be the first call.
 */
#include "collection/screens/CellPartRelicInven.h"

#include "collection/ZURelicController.h"
#include "collection/screens/MinionScreenKit.h"
#include "collection/screens/RelicTexts.h"
#include "engine/GameObject.h"
#include "engine/Objects.h"

using MinionScreenKit::SetShown;
using MinionScreenKit::SetText;

void CellPartRelicInven::Load()
{
    if (isLoaded)
        return;
    if (!_frame)
        _frame = FrameRelic::CreateIn(_img ? &_img->game_object() : &game_object());
    isLoaded = true;
}

void CellPartRelicInven::SetItem(const ZURelicData& item)
{
    _item = item;
    Load();
    RefreshDisplay();
}

void CellPartRelicInven::RefreshDisplay()
{
    // Clear hides this body, so a place used again has to show it before it is filled. This
    // happens even when no relic is stored.
    SetShown(_btnMain, true);
    if (!_item)
        return;
    SetText(_tName, RelicTexts::Name(_item->_index));
    SetText(_tDesc0, RelicTexts::EffectLine(RelicTexts::INVEN_EFFECT, _item->_index, _item->GetEffectValue()));
    const uint32_t id = _item->GetId();
    if (FrameRelic* frame = _frame.get())
        frame->Reset(_item->_index, _item->_reinforce, true, [id] {
            if (ZURelicController* relics = engine::find_first<ZURelicController>())
                relics->ShowDetailFromInven(id);
        });
}

// Hiding the body is enough here: the old texts and frame stay as they were until the next SetItem
// overwrites them.
void CellPartRelicInven::Clear()
{
    _item.reset();
    Load();
    SetShown(_btnMain, false);
}
