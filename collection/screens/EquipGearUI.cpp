/*
 * Moves one relic gear slot between equipped, locked and open. Init comes first, as it stores the
 * gear index and makes the relic frame the other calls draw on. Equip fills that frame and gives
 * it the press action, while Lock and Open share Empty, which hides the frame and puts the action
 * on the slot's own button.
 */
#include "collection/screens/EquipGearUI.h"

#include "collection/ZURelicController.h"
#include "collection/ZURelicData.h"
#include "collection/screens/MinionScreenKit.h"
#include "collection/screens/RelicTexts.h"
#include "engine/GameObject.h"
#include "engine/Objects.h"
#include "shell/PopupManager.h"

using MinionScreenKit::SetShown;
using MinionScreenKit::SetText;

namespace {

constexpr std::string_view GEAR_EFFECT = "<color=#FFFFFFFF>{0}:</color> {1}%";

void ShowPopup(POPUP popup, uint32_t id, int32_t argument)
{
    if (PopupManager* pm = PopupManager::Instance())
        pm->Show(popup, id, engine::Value(argument));
}

} // namespace

void EquipGearUI::Init(int32_t gearIndex)
{
    _gearIndex = gearIndex;
    if (!_btn)
        _btn = game_object().get<engine::Button>();
    SetShown(_imgBadge, false);
    // Made only while there is none, so a repeated Init keeps the same frame. Without _img the
    // slot's own object is the holder.
    if (!_frameRelic)
        _frameRelic = FrameRelic::CreateIn(_img ? &_img->game_object() : &game_object());
}

void EquipGearUI::Equip(const ZURelicData& relic)
{
    _relicId = relic.GetId();
    const uint32_t id = _relicId;
    const int32_t index = relic._index;
    if (FrameRelic* frame = _frameRelic.get())
        frame->Reset(index, relic._reinforce, true, [id, index] { ShowPopup(POPUP::RELIC_DETAIL, id, index); });
    SetShown(_lock, false);
    SetShown(_tDesc, true);
    SetText(_tDesc, RelicTexts::EffectLine(GEAR_EFFECT, index, relic.GetEffectValue()));
    SetShown(_imgBadge, false);
    // The frame opens the detail now; a listener left by Empty would still offer the buy or change
    // popup.
    if (engine::Button* b = _btn.get())
        b->on_click.remove_all();
}

void EquipGearUI::Lock() { Empty(true); }

void EquipGearUI::Open() { Empty(false); }

void EquipGearUI::Empty(bool locked)
{
    _relicId = 0;
    if (FrameRelic* frame = _frameRelic.get())
        frame->Hide();
    SetShown(_lock, locked);
    SetShown(_tDesc, false);
    if (engine::Button* b = _btn.get()) {
        b->on_click.remove_all();
        // Popup and gear are copied into the listener, so a press acts on the state set by this
        // call.
        const POPUP popup = locked ? POPUP::RELIC_SLOT_BUY : POPUP::RELIC_SLOT_CHANGE;
        const int32_t gear = _gearIndex;
        b->on_click.add([popup, gear] { ShowPopup(popup, 0, gear); }, this);
    }
    const ZURelicController* relics = engine::find_first<ZURelicController>();
    SetShown(_imgBadge, relics && relics->HasGearEquipAvailable(_gearIndex));
}
