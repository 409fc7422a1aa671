/*
 * Draws one relic of the book by index, with a frame that is created once and then reused.
 */
#include "collection/screens/CellPartBookRelic.h"

#include "collection/ZURelicController.h"
#include "collection/screens/FrameRelic.h"
#include "collection/screens/MinionScreenKit.h"
#include "collection/screens/RelicScreenKit.h"

void CellPartBookRelic::Load()
{
    if (isLoaded)
        return;
    _frame = FrameRelic::CreateIn(_img ? _img.get() : &game_object());
    isLoaded = true;
}

// Without a relic controller the relic is drawn as not owned. The press captures the index by
// value, so it stays valid after this call.
void CellPartBookRelic::SetItem(int32_t rindex)
{
    Load();
    const ZURelicController* relics = RelicScreenKit::Relics();
    if (FrameRelic* frame = _frame.get())
        frame->Reset(rindex, 0, relics && relics->HasRelicIndex(rindex),
                     [rindex] { MinionScreenKit::Show(POPUP::RELIC_DETAIL, 0, rindex); });
}

void CellPartBookRelic::Clear()
{
    Load();
    if (FrameRelic* frame = _frame.get())
        frame->Hide();
}
