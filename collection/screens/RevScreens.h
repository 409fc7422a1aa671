#pragma once
// What the minion and the relic revolution screens share, for either
// portrait (FrameMinion, FrameRelic) and either collection
// (ZUDeckController, ZURelicController): a recipe's five material places,
// the material choice list and the recipe of the "how to get" popup.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "collection/screens/MinionScreenKit.h"
#include "data/ZUDataManager.h"
#include "engine/Handle.h"
#include "engine/Objects.h"
#include "shell/IPopup.h"
#include "shell/POPUP.h"
#include "shell/PopupManager.h"

namespace RevScreens {

inline constexpr int MATERIALS = 5;
inline constexpr int CHOICES = 12;

inline std::array<int32_t, MATERIALS> Materials(const ZU_DB::RevParam& row)
{
    return {row.Material0(), row.Material1(), row.Material2(), row.Material3(), row.Material4()};
}

// A press that opens the kind's statistics popup.
inline std::function<void()> OpenStats(POPUP statsPopup, int32_t index)
{
    return [statsPopup, index] { MinionScreenKit::Show(statsPopup, 0, index); };
}

// Places show the candidates `ids` of `material` (their reinforce, in
// colour); places past the list are hidden, candidates past the places are
// not offered. A press keeps the id it was drawn with: it becomes the
// material, the refunds are recomputed, the top popup closes, then the
// action that `actionOf` gives at that moment runs.
template <class Collection, class Frame>
void DrawChoices(std::array<engine::Ref<Frame>, CHOICES>& frames, int32_t material, const std::vector<uint32_t>& ids,
                 std::function<PopupAction()> actionOf)
{
    const Collection* owner = engine::find_first<Collection>();
    for (size_t i = 0; i < frames.size(); ++i) {
        Frame* frame = frames[i].get();
        if (!frame)
            continue;
        const auto* item = i < ids.size() && owner ? owner->GetData(ids[i]) : nullptr;
        if (!item) {
            frame->Hide();
            continue;
        }
        const uint32_t id = ids[i];
        frame->Reset(material, item->_reinforce, true, [material, id, actionOf] {
            if (Collection* c = engine::find_first<Collection>()) {
                c->ChangeRevMaterial(material, id);
                c->CalcRevMedals();
            }
            // Taken before the close: the popup may be reused by the action.
            PopupAction done = actionOf ? actionOf() : PopupAction{};
            if (PopupManager* pm = PopupManager::Instance())
                pm->CloseLastPopup();
            if (done)
                done();
        });
    }
}

// The recipe that makes `result` out of `before` (row = the recipe of
// `before`): materials always grey, every portrait opens the statistics.
// Without a recipe the materials are hidden and the rest is left as it was.
template <class Frame>
void DrawRecipe(Frame* resultFrame, Frame* beforeFrame, const std::array<engine::Ref<Frame>, MATERIALS>& materials,
                int32_t result, int32_t before, const ZU_DB::RevParam* row, POPUP statsPopup)
{
    if (!row) {
        for (const auto& frame : materials)
            if (Frame* f = frame.get())
                f->Hide();
        return;
    }
    const auto indices = Materials(*row);
    for (size_t i = 0; i < indices.size(); ++i) {
        Frame* frame = materials[i].get();
        if (!frame)
            continue;
        if (indices[i] == -1)
            frame->Hide();
        else
            frame->Reset(indices[i], 0, false, OpenStats(statsPopup, indices[i]));
    }
    if (resultFrame)
        resultFrame->Reset(result, 0, true, OpenStats(statsPopup, result));
    if (beforeFrame)
        beforeFrame->Reset(before, 0, true, OpenStats(statsPopup, before));
}

} // namespace RevScreens
