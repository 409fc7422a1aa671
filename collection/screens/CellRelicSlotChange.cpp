/*
 * Shows a relic that can be put into a slot and binds the button that does it. Reset stores a
 * copy, draws it and replaces the press handler; ResetDisplay redraws from that copy alone.
 */
#include "collection/screens/CellRelicSlotChange.h"

#include "collection/ZURelicController.h"
#include "collection/screens/MinionScreenKit.h"
#include "collection/screens/RelicTexts.h"
#include "engine/GameObject.h"
#include "engine/Objects.h"
#include "shell/PopupManager.h"
#include "state/ZULocalUser.h"

void CellRelicSlotChange::Reset(const ZURelicData& rd)
{
    if (!_isLoaded) {
        if (!_frameRelic)
            _frameRelic = FrameRelic::CreateIn(_imgRelicCurrentEquip ? &_imgRelicCurrentEquip->game_object()
                                                                     : &game_object());
        _isLoaded = true;
    }
    _relicData = rd;
    ResetDisplay();
    if (FrameRelic* frame = _frameRelic.get())
        frame->Reset(rd._index, rd._reinforce, true);
    engine::Button* btn = _btnChange.get();
    if (!btn)
        return;
    // Without this, a row filled again would also equip the relic it showed before.
    btn->on_click.remove_all();
    // The press runs after rd may be gone, so it keeps only the id.
    const uint32_t id = rd.GetId();
    btn->on_click.add(
        [id] {
            if (ZURelicController* relics = engine::find_first<ZURelicController>())
                relics->MoveRelicToDeck(id);
            if (PopupManager* pm = PopupManager::Instance()) {
                pm->CloseLastPopup();
                pm->ClosePopupIfAlive(POPUP::RELIC_DETAIL);
            }
            // Saving comes after the move so that the new equipment is included. It also runs when
            // no relic controller was found and nothing moved.
            ZULocalUser::Instance().SaveMB();
        },
        this);
}

void CellRelicSlotChange::ResetDisplay()
{
    if (!_relicData)
        return;
    if (FrameRelic* frame = _frameRelic.get())
        frame->ResetReinforce(_relicData->_reinforce);
    MinionScreenKit::SetText(_tName, RelicTexts::Name(_relicData->_index));
    MinionScreenKit::SetText(_tDesc, RelicTexts::EffectLine(RelicTexts::SHOP_EFFECT, _relicData->_index,
                                                            _relicData->GetEffectValue()));
}
