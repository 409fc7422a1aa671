/*
 * Shows what an owned minion needs for its revolution and opens the popups around it.
 * RefreshDisplay starts afresh: it clears the materials held by the deck controller, resets the
 * revolution to the popup's minion, then draws through RefreshMaterialMinions. The material change
 * popup calls back to that second step alone, so a redraw after a choice doesn't clear it. Target
 * and choices live in the deck controller, and the revolution button asks it for the target at the
 * press.
 */
#include "collection/screens/PanelMinionRev.h"

#include "collection/ZUDeckController.h"
#include "collection/screens/FrameMinion.h"
#include "collection/screens/MinionRevCandidates.h"
#include "collection/screens/MinionScreenKit.h"
#include "collection/screens/PopupMinionDetail.h"
#include "collection/screens/RevScreens.h"
#include "data/ZUDataManager.h"
#include "engine/Objects.h"
#include "engine/Text.h"
#include "state/ZULocalUser.h"

using MinionScreenKit::SetColour;
using MinionScreenKit::SetShown;

namespace {

ZUDeckController* Deck() { return engine::find_first<ZUDeckController>(); }

} // namespace

void PanelMinionRev::start()
{
    if (engine::Button* b = _btnRev.get()) {
        b->on_click.remove_all();
        b->on_click.add(
            [] {
                const ZUDeckController* deck = Deck();
                // Without a deck or a record for the target the press does nothing. The popup is
                // given the minion's kind index, with 0 as the id.
                const ZUMinionData* target = deck ? deck->GetData(deck->GetRevolutionTargetId()) : nullptr;
                if (target)
                    MinionScreenKit::Show(POPUP::MINION_REVOLUTION, 0, target->_index);
            },
            this);
    }
}

void PanelMinionRev::Load()
{
    // Frames are created once and reused; a count text is searched for only where none was
    // assigned.
    if (_isLoaded)
        return;
    _frameRev = FrameMinion::CreateIn(_imgFrameRev.get());
    for (size_t i = 0; i < _imgFrameMaterials.size(); ++i) {
        engine::GameObject* holder = _imgFrameMaterials[i].get();
        _frameMaterials[i] = FrameMinion::CreateIn(holder);
        if (holder && !_tNumMaterials[i])
            _tNumMaterials[i] = holder->get_in_children<engine::Text>(true);
    }
    _isLoaded = true;
}

void PanelMinionRev::RefreshDisplay()
{
    Load();
    const PopupMinionDetail* popup = _owerPopup.get();
    const uint32_t id = popup ? popup->GetId() : 0;
    ZUDeckController* deck = Deck();
    // A kind has no revolution to prepare, so the controller's materials and target are left
    // untouched.
    if (id == 0 || !deck)
        return;
    deck->ClearMaterial();
    deck->ResetRevolution(id);
    RefreshMaterialMinions(id);
}

void PanelMinionRev::RefreshMaterialMinions(uint32_t itemId)
{
    ZUDeckController* deck = Deck();
    const ZUMinionData* md = deck ? deck->GetData(itemId) : nullptr;
    if (!md)
        return;
    const ZU_DB::RevParam* row = ZUDataManager::Instance().GetRevolutionMinionInfo(md->_index);
    // Needs a revolution row to begin with, and a single material without candidates turns it
    // false; unused slots, marked -1, don't count. With materials 12, 30 and -1 and candidate
    // counts of 2 and 0, the labels read "2 / 1" and "0 / 1" and the button ends up disabled.
    bool allMaterials = row != nullptr;
    if (row) {
        const auto materials = RevScreens::Materials(*row);
        for (size_t i = 0; i < materials.size(); ++i) {
            const int32_t a = materials[i];
            FrameMinion* frame = _frameMaterials[i].get();
            if (a == -1) {
                if (frame)
                    frame->Hide();
                SetShown(_tNumMaterials[i], false);
                continue;
            }
            SetShown(_tNumMaterials[i], true);
            const size_t n = MinionRevCandidates::Of(*deck, a).size();
            MinionScreenKit::SetText(_tNumMaterials[i], engine::text::format("{0} / 1", n));
            if (n > 0) {
                // The label may still be red from an earlier refresh that found no candidate.
                SetColour(_tNumMaterials[i], engine::Color::white());
                // Candidates can exist without one being chosen; the portrait then shows a
                // reinforcement of 0.
                const ZUMinionData* chosen = deck->GetData(deck->GetRevMaterialIdFromIndex(a));
                engine::Ref<PanelMinionRev> self = this;
                // The change popup may outlast the panel, hence the Ref. The callback redraws for
                // the same itemId that this frame was drawn for.
                if (frame)
                    frame->Reset(a, chosen ? chosen->_reinforce : 0, true, [self, a, itemId] {
                        MinionScreenKit::Show(POPUP::MINION_REV_CHANGE, 0, a, [self, itemId] {
                            if (PanelMinionRev* me = self.get())
                                me->RefreshMaterialMinions(itemId);
                        });
                    });
            } else {
                SetColour(_tNumMaterials[i], MinionScreenKit::RED);
                if (frame)
                    frame->Reset(a, 0, false, [a] { MinionScreenKit::Show(POPUP::MINION_SPEC, 0, a); });
                allMaterials = false;
            }
        }
        const int32_t result = row->RevIndex();
        if (FrameMinion* frame = _frameRev.get())
            frame->Reset(result, 0, true, [result] { MinionScreenKit::Show(POPUP::MINION_SPEC, 0, result); });
    } else {
        for (const auto& frame : _frameMaterials)
            if (FrameMinion* f = frame.get())
                f->Hide();
    }
    const int32_t price = deck->GetRevolutionPrice(itemId);
    MinionScreenKit::SetText(_tRevCost, engine::text::format("{0}", price));
    // The price turns red for missing diamonds only; a missing material shows in its own label,
    // yet either one disables the button.
    const bool affordable = ZULocalUser::Instance().IsFullToken(TOKEN::DIAMOND, price);
    SetColour(_tRevCost, affordable ? engine::Color::white() : MinionScreenKit::RED);
    MinionScreenKit::SetInteractable(_btnRev, affordable && allMaterials);
}
