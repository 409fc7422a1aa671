// Minion revolution: the default selection, its medal refund and the
// server's reply.
#include "collection/ZUDeckController.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "data/ZUDataManager.h"
#include "shell/PopupManager.h"

void ZUDeckController::ResetRevolution(uint32_t id)
{
    // The target is set before any material is added, because AddRevMaterial refuses an id by
    // comparing it with the target.
    _revolutionData._targetId = id;
    const ZUMinionData* target = GetData(id);
    const ZU_DB::RevParam* row =
        target ? ZUDataManager::Instance().GetRevolutionMinionInfo(target->_index) : nullptr;
    if (row) {
        for (int32_t kind : {row->Material0(), row->Material1(), row->Material2(), row->Material3(), row->Material4()}) {
            // -1 marks a recipe slot that is not used.
            if (kind == -1)
                continue;
            // The ids come lowest reinforcement first, so the front one costs the player least. If
            // the target is id 7 at +0 and id 9 is at +3, removing 7 leaves 9 as the choice.
            std::vector<uint32_t> candidates = GetIdsFromIndex(kind);
            candidates.erase(std::remove(candidates.begin(), candidates.end(), id), candidates.end());
            if (!candidates.empty())
                AddRevMaterial(kind, candidates.front());
        }
    }
    CalcRevMedals();
}

void ZUDeckController::CalcRevMedals()
{
    // The total is built from zero on each call; without this, a second call would add the same
    // refund again.
    _revolutionData.ClearMedal();
    const ZUDataManager& data = ZUDataManager::Instance();
    const uint32_t targetId = _revolutionData._targetId;
    if (const ZUMinionData* target = GetData(targetId))
        AddMedals(TOKEN::MEDAL, data.GetCostReinforce_from_to(0, target->_reinforce));
    for (const auto& [kind, id] : _revolutionData.GetMaterials()) {
        const ZUMinionData* material = GetData(id);
        // A material no longer owned, or the target itself, gives nothing.
        if (material && id != targetId)
            AddMedals(TOKEN::MEDAL, data.GetCostReinforce_from_to(0, material->_reinforce));
    }
}

int32_t ZUDeckController::GetRevolutionPrice(uint32_t id) const
{
    const ZUMinionData* item = GetData(id);
    if (!item)
        return -1;
    // The clamp keeps the table index within 0 to MAX_RANK_MINION - 1, whatever rank the data
    // gives.
    const int32_t rank = std::clamp(ZUDataManager::Instance().GetMinionInfo(item->_index).Rank(), 0,
                                    Defs::MAX_RANK_MINION - 1);
    return Defs::COST_REVOLUTION[static_cast<size_t>(rank)];
}

bool ZUDeckController::ResponseRevoluetion(int32_t revMinionIndex)
{
    // A selection changed while the request was out must not evolve another minion.
    if (!IsRevolutionReady(revMinionIndex)) {
        spdlog::warn("ResponseRevoluetion: the selection no longer evolves a minion of kind {}", revMinionIndex);
        return false;
    }
    // From here on the roster has changed, so the result stays true even when there is no popup
    // manager to show it.
    if (!Revolution())
        return false;
    PopupManager* pm = PopupManager::Instance();
    if (!pm)
        return true;
    // Both popups were opened on the selection that has just been consumed, so they close before
    // the result effect appears.
    pm->ClosePopupIfAlive(POPUP::MINION_REVOLUTION);
    pm->ClosePopupIfAlive(POPUP::MINION_DETAIL);
    const ZU_DB::RevParam* row = ZUDataManager::Instance().GetRevolutionMinionInfo(revMinionIndex);
    pm->Show(POPUP::FX_REV_MINION, static_cast<uint32_t>(row ? row->RevIndex() : 0), engine::Value(revMinionIndex));
    return true;
}
