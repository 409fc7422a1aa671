/*
 * Draws the revolution page of a relic and decides whether the revolution can be started. In owned
 * mode RefreshDisplay resets the collection's material selection, and RefreshMaterialRelics then
 * reads that selection back to fill the frames. Choosing another material calls
 * RefreshMaterialRelics alone, so the new choice survives. Shop mode takes a separate path that
 * reads the table row and the owned counts without touching the selection. Both paths share
 * ShowCounter for the "n / 1" texts.
 */
#include "collection/screens/PanelRelicRev.h"

#include "collection/ZURelicController.h"
#include "collection/screens/FrameRelic.h"
#include "collection/screens/MinionScreenKit.h"
#include "collection/screens/PopupRelicDetail.h"
#include "collection/screens/RelicScreenKit.h"
#include "data/ZUDataManager.h"
#include "engine/Text.h"
#include "state/ZULocalUser.h"

using MinionScreenKit::SetColour;
using MinionScreenKit::SetShown;
using MinionScreenKit::SetText;

// The handler is bound once and asks the collection for the target at each press, so it follows
// whichever relic RefreshDisplay selected last. A target of 0, or one no longer owned, makes the
// press do nothing.
void PanelRelicRev::start()
{
    if (engine::Button* b = _btnRev.get()) {
        b->on_click.remove_all();
        b->on_click.add(
            [] {
                const ZURelicController* relics = RelicScreenKit::Relics();
                const uint32_t target = relics ? relics->GetRevolutionTargetId() : 0;
                // A non-zero target implies a non-null controller, which is why the call needs no
                // check of its own. The confirmation popup receives the relic's index, not its id.
                if (const ZURelicData* relic = target != 0 ? relics->GetData(target) : nullptr)
                    MinionScreenKit::Show(POPUP::RELIC_REVOLUTION, 0, relic->_index);
            },
            this);
    }
}

void PanelRelicRev::Load()
{
    if (_isLoaded)
        return;
    _frameRev = FrameRelic::CreateIn(_imgFrameRev.get());
    for (size_t i = 0; i < _imgFrameMaterials.size(); ++i) {
        engine::GameObject* holder = _imgFrameMaterials[i].get();
        _frameMaterials[i] = FrameRelic::CreateIn(holder);
        // A counter that is already assigned is kept; otherwise the first text found under the
        // material's holder is used.
        if (holder && !_tNumMaterials[i])
            _tNumMaterials[i] = holder->get_in_children<engine::Text>(true);
    }
    _isLoaded = true;
}

void PanelRelicRev::RefreshDisplay(bool isForShop)
{
    Load();
    const PopupRelicDetail* popup = _owerPopup.get();
    if (!popup)
        return;
    if (isForShop) {
        RefreshMaterialRelics_forShop(popup->ShownIndex());
        return;
    }
    const uint32_t id = popup->GetId();
    ZURelicController* relics = RelicScreenKit::Relics();
    if (id == 0 || !relics)
        return;
    // The old materials are cleared and the target set before drawing, because
    // RefreshMaterialRelics asks the collection which material is chosen for each place.
    relics->ClearMaterial();
    relics->ResetRevolution(id);
    RefreshMaterialRelics(id);
}

void PanelRelicRev::HideMaterials()
{
    for (size_t i = 0; i < _frameMaterials.size(); ++i) {
        if (FrameRelic* f = _frameMaterials[i].get())
            f->Hide();
        SetShown(_tNumMaterials[i], false);
    }
}

// An index of -1 is an empty place: frame and counter are hidden and the caller skips it.
// Otherwise the count is shown against one needed piece: owning none gives a red "0 / 1", owning
// three a white "3 / 1".
bool PanelRelicRev::ShowCounter(size_t i, int32_t m, size_t owned)
{
    if (m == -1) {
        if (FrameRelic* f = _frameMaterials[i].get())
            f->Hide();
        SetShown(_tNumMaterials[i], false);
        return false;
    }
    SetShown(_tNumMaterials[i], true);
    SetText(_tNumMaterials[i], engine::text::format("{0} / 1", owned));
    SetColour(_tNumMaterials[i], owned > 0 ? engine::Color::white() : MinionScreenKit::RED);
    return true;
}

// Redraws from the current selection without resetting it. It is also the callback of the material
// choice popup, where a reset would throw away what the player has just picked.
void PanelRelicRev::RefreshMaterialRelics(uint32_t itemId)
{
    ZURelicController* relics = RelicScreenKit::Relics();
    const ZURelicData* relic = relics ? relics->GetData(itemId) : nullptr;
    if (!relic)
        return;
    const int32_t index = relic->_index;
    const ZU_DB::RevParam* row = ZUDataManager::Instance().GetRevolutionRelicInfo(index);
    // Starts true when the relic has a revolution row, and a single unowned material turns it
    // false for good. Empty places do not affect it.
    bool allowed = row != nullptr;
    if (row) {
        const auto materials = RevScreens::Materials(*row);
        for (size_t i = 0; i < materials.size(); ++i) {
            const int32_t m = materials[i];
            // Without the target: it is never its own material.
            const size_t owned = m == -1 ? 0 : relics->GetIdsFromIndex(m).size();
            if (!ShowCounter(i, m, owned))
                continue;
            FrameRelic* frame = _frameMaterials[i].get();
            if (owned == 0) {
                allowed = false;
                // With nothing to choose from, the frame is drawn as not owned and opens the
                // material's sheet instead of the choice popup.
                if (frame)
                    frame->Reset(m, 0, false, RevScreens::OpenStats(POPUP::RELIC_SPEC, m));
                continue;
            }
            const ZURelicData* chosen = relics->GetData(relics->GetRevMaterialIdFromIndex(m));
            engine::Ref<PanelRelicRev> self = this;
            // The frame shows the chosen piece's reinforcement, or 0 when no chosen record is
            // found. The inner callback goes through a handle, so it does nothing if this panel is
            // gone when the choice is made.
            if (frame)
                frame->Reset(m, chosen ? chosen->_reinforce : 0, true, [self, m, itemId] {
                    MinionScreenKit::Show(POPUP::RELIC_REV_CHANGE, 0, m, [self, itemId] {
                        if (PanelRelicRev* me = self.get())
                            me->RefreshMaterialRelics(itemId);
                    });
                });
        }
        const int32_t result = row->RevIndex();
        if (FrameRelic* frame = _frameRev.get())
            frame->Reset(result, 0, true, RevScreens::OpenStats(POPUP::RELIC_SPEC, result));
    } else {
        HideMaterials();
    }
    SetShown(_btnRev, true);
    const int32_t price = RelicScreenKit::RevPrice(index);
    SetText(_tRevCost, engine::text::format("{0}", price));
    const bool affordable = ZULocalUser::Instance().IsFullToken(TOKEN::DIAMOND, price);
    SetColour(_tRevCost, affordable ? engine::Color::white() : MinionScreenKit::RED);
    // Both conditions are needed: with the dia at hand but one material missing, the price is
    // white and the button still cannot be pressed.
    MinionScreenKit::SetInteractable(_btnRev, affordable && allowed);
}

// The counters show real ownership, so a white "2 / 1" can stand beside a material frame drawn as
// not owned. A relic without a revolution row gets no material places at all.
void PanelRelicRev::RefreshMaterialRelics_forShop(int32_t shopIndex)
{
    SetShown(_btnRev, false);
    const ZU_DB::RevParam* row = ZUDataManager::Instance().GetRevolutionRelicInfo(shopIndex);
    if (!row) {
        HideMaterials();
        return;
    }
    const auto materials = RevScreens::Materials(*row);
    for (size_t i = 0; i < materials.size(); ++i) {
        const int32_t m = materials[i];
        const size_t owned = m == -1 ? 0 : static_cast<size_t>(RelicScreenKit::OwnedCount(m));
        if (!ShowCounter(i, m, owned))
            continue;
        if (FrameRelic* frame = _frameMaterials[i].get())
            frame->Reset(m, 0, false, RevScreens::OpenStats(POPUP::RELIC_SPEC, m));
    }
    const int32_t result = row->RevIndex();
    if (FrameRelic* frame = _frameRev.get())
        frame->Reset(result, 0, true, RevScreens::OpenStats(POPUP::RELIC_SPEC, result));
}
