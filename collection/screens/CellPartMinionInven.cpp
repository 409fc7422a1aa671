/*
 * Keeps a copy of the minion given and draws it in a frame that is created only if none was
 * assigned.
 */
#include "collection/screens/CellPartMinionInven.h"

#include "collection/ZUDeckController.h"
#include "engine/GameObject.h"
#include "engine/Objects.h"

void CellPartMinionInven::Load()
{
    if (isLoaded)
        return;
    if (!_frameMinion)
        _frameMinion = FrameMinion::CreateIn(_img ? &_img->game_object() : &game_object());
    isLoaded = true;
}

void CellPartMinionInven::SetItem(const ZUMinionData& item)
{
    _item = item;
    Load();
    RefreshDisplay();
}

void CellPartMinionInven::RefreshDisplay()
{
    FrameMinion* frame = _frameMinion.get();
    if (!frame || !_item)
        return;
    const uint32_t id = _item->GetId();
    // The press holds just the id and looks up the controller when pressed, so it depends on
    // neither this place nor its stored copy.
    frame->Reset(_item->_index, _item->_reinforce, true, [id] {
        if (ZUDeckController* deck = engine::find_first<ZUDeckController>())
            deck->ShowDetail(id);
    });
}

void CellPartMinionInven::Clear()
{
    _item.reset();
    Load();
    if (FrameMinion* frame = _frameMinion.get())
        frame->Hide();
}
