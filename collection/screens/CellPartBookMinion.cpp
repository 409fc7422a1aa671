/*
 * Draws one book portrait by kind index, creating the frame on first use and refilling it
 * afterwards.
 */
#include "collection/screens/CellPartBookMinion.h"

#include "collection/ZUDeckController.h"
#include "collection/screens/FrameMinion.h"
#include "collection/screens/MinionScreenKit.h"
#include "engine/Objects.h"

void CellPartBookMinion::Load()
{
    if (isLoaded)
        return;
    _frame = FrameMinion::CreateIn(_img ? _img.get() : &game_object());
    isLoaded = true;
}

// Without a deck controller the kind counts as not owned.
void CellPartBookMinion::SetItem(int32_t mindex)
{
    Load();
    const ZUDeckController* deck = engine::find_first<ZUDeckController>();
    if (FrameMinion* frame = _frame.get())
        frame->Reset(mindex, 0, deck && deck->HasMinionIndex(mindex),
                     [mindex] { MinionScreenKit::Show(POPUP::MINION_DETAIL, 0, mindex); });
    // The mark is made transparent rather than switched off, so its object stays active.
    if (engine::Image* mark = _imgNew.get())
        mark->set_color(mark->color().with_alpha(0.0f));
}

void CellPartBookMinion::Clear()
{
    Load();
    if (FrameMinion* frame = _frame.get())
        frame->Hide();
}
