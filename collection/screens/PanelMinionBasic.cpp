/*
 * Fills the heading of the minion detail popup from the record its owner supplies, and leaves the
 * previous contents in place when there is no popup or record.
 */
#include "collection/screens/PanelMinionBasic.h"

#include "collection/screens/FrameMinion.h"
#include "collection/screens/MinionScreenKit.h"
#include "collection/screens/PopupMinionDetail.h"
#include "data/ZUDataManager.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "shell/screens/ScreenParts.h"

void PanelMinionBasic::RefreshDisplay()
{
    const PopupMinionDetail* popup = _owerPanel.get();
    ZUMinionData md;
    if (!popup || !popup->GetRecord(md))
        return;
    // Id 0 stands for a kind, not an owned minion. The toggle needs both a non-zero id and a
    // revolution row for the index.
    const bool owned = popup->GetId() != 0;
    MinionScreenKit::SetShown(_toggleRevolution,
                              owned && ZUDataManager::Instance().GetRevolutionMinionInfo(md._index) != nullptr);
    if (FrameMinion* frame = _frameMinion.get())
        frame->Reset(md._index, md._reinforce, true);
    // The row may be missing; the species key is then asked for with -1 instead of reading through
    // null.
    const ZU_DB::MinionParam* param = MinionScreenKit::Param(md._index);
    MinionScreenKit::SetText(
        _tName, engine::text::format("{0} ({1}) <color=#E2C39CFF>Lv.{2}</color> ", MinionScreenKit::Name(md._index),
                                     ScreenParts::Localized(MinionScreenKit::SpeciesKey(param ? param->Species() : -1)),
                                     md._level));
    MinionScreenKit::SetText(_tDecs, MinionScreenKit::Description(md._index));
}
