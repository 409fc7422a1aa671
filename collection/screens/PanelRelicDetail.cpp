/*
 * Fills the relic detail page from the id and index its owner popup carries. RefreshDisplay picks
 * one of two paths: ShowOwned for a relic found in the collection, ShowShop for everything else.
 * Both set _gearIndex before ShowCurrentSlot reads it to find the relic worn in that slot. The
 * buttons are bound again on each owned refresh, and an upgrade runs back through the popup's
 * refresh so that the new values appear.
 */
#include "collection/screens/PanelRelicDetail.h"

#include <string_view>

#include "collection/ZURelicController.h"
#include "collection/screens/ButtonRelic.h"
#include "collection/screens/FrameRelic.h"
#include "collection/screens/MinionScreenKit.h"
#include "collection/screens/PopupRelicDetail.h"
#include "collection/screens/RelicScreenKit.h"
#include "collection/screens/RelicTexts.h"
#include "collection/screens/RelicUpgradePrice.h"
#include "data/ZUDataManager.h"
#include "engine/Text.h"
#include "shell/PopupManager.h"
#include "state/ZULocalUser.h"

using MinionScreenKit::SetShown;
using MinionScreenKit::SetText;

namespace {

// In both layouts the green part is the "uiEquiping" word, but it is {0} here and {1} in the owned
// layout, so ShowCurrentSlot passes the two arguments in opposite order.
constexpr std::string_view SHOP_CURRENT_NAME = "<color=#5FF34BFF>{0}:</color> {1}";
constexpr std::string_view OWNED_CURRENT_NAME = "{0} <color=#5FF34BFF>{1}</color>";

// Replaces the button's whole listener list. The page binds on each owned refresh, so adding
// without the removal would stack handlers and one press would run several moves or upgrades. An
// unset button is skipped.
void Rebind(const engine::Ref<engine::Button>& button, std::function<void()> action, engine::Component* owner)
{
    if (engine::Button* b = button.get()) {
        b->on_click.remove_all();
        b->on_click.add(std::move(action), owner);
    }
}

void CloseDetail()
{
    if (PopupManager* pm = PopupManager::Instance())
        pm->ClosePopupIfAlive(POPUP::RELIC_DETAIL);
}

} // namespace

// Creates the frames once; later calls return at the flag, so refreshes reuse the same frames
// instead of adding new ones to the holders.
void PanelRelicDetail::Load()
{
    if (_isLoaded)
        return;
    _currFrameRelic = FrameRelic::CreateIn(_imgRelicCurrentEquip.get());
    for (size_t i = 0; i < _listRevImg.size(); ++i)
        _frameRevOringins[i] = FrameRelic::CreateIn(_listRevImg[i].get());
    _isLoaded = true;
}

void PanelRelicDetail::RefreshDisplay()
{
    Load();
    const PopupRelicDetail* popup = _owerPanel.get();
    if (!popup)
        return;
    // Everything is switched on first and the two paths then switch off what does not apply. The
    // sell button relies on this: ShowOwned never shows it itself.
    for (const auto* button : {&_btnEquip, &_btnChange, &_btnMoveToInven, &_btnSell, &_btnUpgrade})
        SetShown(*button, true);
    _isForShop = popup->IsForShop();
    _indexForShop = popup->GetIndex();
    const ZURelicController* relics = RelicScreenKit::Relics();
    // Null in shop mode, and also in owned mode when the id is no longer in the collection. The
    // latter falls back to ShowShop, yet the revolution list stays hidden because that test reads
    // _isForShop.
    const ZURelicData* relic = !_isForShop && relics ? relics->GetData(popup->GetId()) : nullptr;
    // An index of -1 marks an inventory relic; any other value is taken as a worn one.
    if (relic)
        ShowOwned(*relic, popup->GetIndex() == -1);
    else
        ShowShop(popup->ShownIndex());
    SetShown(m_fxUpgrade, false);
    if (_isForShop)
        ShowMaterialUses(popup->ShownIndex());
    else
        SetShown(_goRevList.get(), false);
}

void PanelRelicDetail::ShowShop(int32_t index)
{
    _relicId = 0;
    const ZU_DB::RelicParam* row = RelicScreenKit::Param(index);
    // An index without a table row leaves the gear slot at NONE and the effect line empty.
    _gearIndex = row ? static_cast<Defs::GEAR_INDEX>(row->GearIndex()) : Defs::GEAR_INDEX::NONE;
    SetText(_tSkillDesc0, row ? RelicTexts::EffectLine(RelicTexts::INVEN_EFFECT, index, row->EffectV()) : std::string());
    for (const auto* button : {&_btnEquip, &_btnChange, &_btnMoveToInven, &_btnSell, &_btnUpgrade})
        SetShown(*button, false);
    ShowCurrentSlot(true);
}

void PanelRelicDetail::ShowOwned(const ZURelicData& relic, bool inInventory)
{
    _relicId = relic.GetId();
    InteractiveUpgrade(relic);
    SetShown(_btnUpgrade, true);
    // Must be set before ShowCurrentSlot, which looks the worn relic up by this field.
    _gearIndex = relic._gearIndex;
    // The current value only; the next step's is not shown.
    SetText(_tSkillDesc0, RelicTexts::EffectLine(RelicTexts::INVEN_EFFECT, relic._index, relic.GetEffectValue()));
    SetShown(_btnEquip, inInventory);
    SetShown(_btnChange, !inInventory);
    SetShown(_btnMoveToInven, !inInventory);
    if (inInventory) {
        ShowCurrentSlot(false);
    } else {
        // A worn relic is itself the content of its slot, so there is nothing to compare it with.
        SetShown(_currRelicPanelGO.get(), false);
        SetShown(_currRelicName, false);
        SetShown(_currRelicDesc, false);
    }
    BindActions(relic);
}

void PanelRelicDetail::ShowCurrentSlot(bool shopFormat)
{
    SetShown(_currRelicName, true);
    SetShown(_currRelicDesc, true);
    const int32_t gear = Defs::Index(_gearIndex);
    const ZULocalUser& user = ZULocalUser::Instance();
    // NONE or any index outside the slot array yields a default record instead of an out-of-range
    // read.
    const bool inSlots = gear >= 0 && gear < ZULocalUser::NUM_GEAR_SLOTS;
    const ZUGearRelic slot = inSlots ? user._gearRelics[static_cast<size_t>(gear)] : ZUGearRelic{};
    const ZURelicController* relics = RelicScreenKit::Relics();
    // A slot that names a relic no longer owned is as good as open.
    const ZURelicData* worn =
        slot._statusGear == STATUS_GEAR::EQUIPED && relics ? relics->GetData(slot._idRelic) : nullptr;
    const ZUDataManager& data = ZUDataManager::Instance();
    if (worn) {
        SetShown(_currRelicPanelGO.get(), true);
        if (FrameRelic* frame = _currFrameRelic.get())
            frame->Reset(worn->_index, worn->_reinforce, true);
        const std::string equipping = data.GetLocalizedString("uiEquiping");
        const std::string name = RelicTexts::Name(worn->_index);
        // The same two strings change places to suit the chosen layout.
        SetText(_currRelicName, shopFormat ? engine::text::format(SHOP_CURRENT_NAME, equipping, name)
                                           : engine::text::format(OWNED_CURRENT_NAME, name, equipping));
        SetText(_currRelicDesc, RelicTexts::EffectLine(RelicTexts::INVEN_EFFECT, worn->_index, worn->GetEffectValue()));
        return;
    }
    SetShown(_currRelicPanelGO.get(), false);
    if (FrameRelic* frame = _currFrameRelic.get())
        frame->Hide();
    // Reached for a locked slot, an open one, and one whose relic could not be found; only the
    // locked state gets its own text.
    SetText(_currRelicName, data.GetLocalizedString(slot._statusGear == STATUS_GEAR::LOCKED ? "uiLockedRelicSlot"
                                                                                            : "uiNoneCurrentRelic"));
    SetText(_currRelicDesc, std::string());
}

// Lists the relics that consume this one as a material. With nine uses the first seven are shown
// and the rest dropped, since there are seven frames; without a list the whole block is hidden.
void PanelRelicDetail::ShowMaterialUses(int32_t index)
{
    const ZUDataManager& data = ZUDataManager::Instance();
    const std::vector<int32_t>* uses = data.GetListRevRelicIndex_ForMaterial(index);
    if (!uses) {
        SetShown(_goRevList.get(), false);
        return;
    }
    SetShown(_goRevList.get(), true);
    // Frames are reused between refreshes: after five uses, a relic with two would otherwise still
    // show three old portraits.
    for (const auto& frame : _frameRevOringins)
        if (FrameRelic* f = frame.get())
            f->Hide();
    const ZURelicController* relics = RelicScreenKit::Relics();
    for (size_t i = 0; i < uses->size() && i < _frameRevOringins.size(); ++i) {
        FrameRelic* frame = _frameRevOringins[i].get();
        if (!frame)
            continue;
        const int32_t user = (*uses)[i];
        const ZU_DB::RevParam* row = data.GetRevolutionRelicInfo(user);
        std::function<void()> press;
        // With a revolution row the press opens the material popup for that row's result, not for
        // the listed relic; without one it opens the listed relic's own sheet. The index is
        // captured by value because the press comes long after this loop.
        if (row) {
            const int32_t result = row->RevIndex();
            press = [result] { MinionScreenKit::Show(POPUP::RELIC_REV_MATERIAL, 0, result); };
        } else {
            press = [user] { MinionScreenKit::Show(POPUP::RELIC_SPEC, 0, user); };
        }
        frame->Reset(user, 0, relics && relics->HasRelicIndex(user), std::move(press));
    }
}

// The handlers keep copies of the id and gear index rather than the record, which may have moved
// or gone by the time a button is pressed. Equipping works by relic id, while moving to the
// inventory works by slot.
void PanelRelicDetail::BindActions(const ZURelicData& relic)
{
    const uint32_t id = relic.GetId();
    const int32_t gear = Defs::Index(relic._gearIndex);
    Rebind(_btnEquip, [id] {
        ZURelicController* relics = RelicScreenKit::Relics();
        // A locked slot is reported by the collection; the popup stays.
        if (relics && relics->MoveRelicToDeck(id))
            CloseDetail();
    }, this);
    Rebind(_btnChange, [id, gear] { MinionScreenKit::Show(POPUP::RELIC_SLOT_CHANGE, id, gear); }, this);
    Rebind(_btnMoveToInven, [gear] {
        ZURelicController* relics = RelicScreenKit::Relics();
        // A full inventory is reported by the collection; the popup stays beneath.
        if (relics && relics->MoveRelicToInven(gear))
            CloseDetail();
    }, this);
    Rebind(_btnSell, [id] { MinionScreenKit::Show(POPUP::SELL_RELIC, id, 0); }, this);
    // The handle is resolved at the press, so a panel destroyed in the meantime is skipped.
    engine::Ref<PanelRelicDetail> self = this;
    Rebind(_btnUpgrade, [self, id] {
        if (PanelRelicDetail* me = self.get())
            me->Upgrade(id);
    }, this);
}

// The effect is started after the refresh because RefreshDisplay hides it; in the opposite order
// the animation could be switched off at once.
void PanelRelicDetail::Upgrade(uint32_t relicId)
{
    if (ZURelicController* relics = RelicScreenKit::Relics())
        relics->UpgradeItem(relicId);
    if (PopupRelicDetail* popup = _owerPanel.get())
        popup->RefreshDisplayAll();
    if (engine::Animator* fx = m_fxUpgrade.get()) {
        // The object is activated before the trigger is set, since RefreshDisplay leaves it
        // inactive and an inactive animator does not play.
        fx->game_object().set_active(true);
        fx->set_trigger("upgrade");
    }
}

void PanelRelicDetail::InteractiveUpgrade(const ZURelicData& rd)
{
    if (ButtonRelic* button = _btnUpgradeRelic.get())
        RelicUpgradePrice::Show(*button, rd);
}
