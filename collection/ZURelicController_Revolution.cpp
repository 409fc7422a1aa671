// Relic revolution: the selection with its default materials and refunds,
// and the revolution itself on the server's reply.
#include <algorithm>
#include <array>

#include <spdlog/spdlog.h>

#include "collection/ZURelicController.h"
#include "data/ZUDataManager.h"
#include "server/KWAnalytics.h"
#include "shell/PopupManager.h"
#include "state/ZULocalUser.h"

namespace {

// The tokens a revolution pays refunds in.
constexpr std::array<TOKEN, 5> REFUND_TOKENS = {TOKEN::MATERIAL_0, TOKEN::MATERIAL_1, TOKEN::MATERIAL_2,
                                                TOKEN::MATERIAL_3, TOKEN::MATERIAL_4};

std::array<int32_t, 5> MaterialsOf(const ZU_DB::RevParam& row)
{
    // A negative entry means that the column names no material; ResetRevolution skips it.
    return {row.Material0(), row.Material1(), row.Material2(), row.Material3(), row.Material4()};
}

} // namespace

std::vector<uint32_t> ZURelicController::GetIdsFromIndex(int32_t index)
{
    // The member is refilled on each call and a copy is returned, so a later call for another
    // index doesn't change a list the caller already holds.
    _revolutionIdList.clear();
    for (const auto& [id, relic] : _items)
        if (relic._index == index && id != _revolutionData._targetId)
            _revolutionIdList.push_back(id);
    // The least reinforced copies come first, so front() is the one whose loss costs least: copies
    // with reinforce 4, 0 and 2 come out as 0, 2, 4.
    std::stable_sort(_revolutionIdList.begin(), _revolutionIdList.end(),
                     [this](uint32_t a, uint32_t b) { return _items.at(a)._reinforce < _items.at(b)._reinforce; });
    return _revolutionIdList;
}

void ZURelicController::ResetRevolution(uint32_t id)
{
    // Set before the materials are looked up, because GetIdsFromIndex reads it to exclude the
    // target.
    _revolutionData._targetId = id;
    const ZURelicData* target = GetData(id);
    const ZU_DB::RevParam* row = target ? ZUDataManager::Instance().GetRevolutionRelicInfo(target->_index) : nullptr;
    if (row) {
        for (int32_t m : MaterialsOf(*row)) {
            if (m < 0)
                continue;
            const std::vector<uint32_t> ids = GetIdsFromIndex(m);
            // The default is the least reinforced copy. A material the player doesn't own gives an
            // empty list and is not added; a refused add is logged as a material named twice by
            // the row.
            if (!ids.empty() && !AddRevMaterial(m, ids.front()))
                spdlog::warn("ResetRevolution: relic {} names material {} twice", target->_index, m);
        }
    }
    // Runs even when the relic or its revolution row isn't found, so the refund totals of an
    // earlier selection don't linger.
    CalcRevMedals();
}

void ZURelicController::CalcRevMedals()
{
    // The totals are built anew from the current selection. Revolution pays them out without
    // recalculating, so they must be up to date before it runs.
    _revolutionData.ClearMedal();
    if (const ZURelicData* target = GetData(_revolutionData._targetId))
        AddMedals(target->_token, target->GetSaleRefund());
    // Each relic is refunded in its own token. A material that no longer exists adds nothing, and
    // one equal to the target is skipped so that the target isn't refunded twice.
    for (const auto& [index, id] : _revolutionData.GetMaterials())
        if (const ZURelicData* material = GetData(id); material && id != _revolutionData._targetId)
            AddMedals(material->_token, material->GetSaleRefund());
}

int32_t ZURelicController::GetRevolutionPrice() const
{
    const ZURelicData* target = GetData(_revolutionData._targetId);
    // Without a target the price of the lowest rank is returned.
    if (!target)
        return Defs::COST_REVOLUTION_RELIC[0];
    const int32_t rank = ZUDataManager::Instance().GetRelicInfo(target->_index).Rank();
    // The clamp keeps the rank inside the price table: if MAX_RANK_RELIC were 6, rank 9 would use
    // entry 5 and rank -1 entry 0.
    return Defs::COST_REVOLUTION_RELIC[static_cast<size_t>(std::clamp(rank, 0, Defs::MAX_RANK_RELIC - 1))];
}

bool ZURelicController::IsRevolutionValid(int32_t revRelicIndex) const
{
    const uint32_t targetId = _revolutionData._targetId;
    const ZURelicData* target = GetData(targetId);
    // revRelicIndex is the index of the relic before its revolution, not of the result. A negative
    // value skips the comparison and accepts the current target.
    if (!target || (revRelicIndex >= 0 && target->_index != revRelicIndex))
        return false;
    const ZU_DB::RevParam* row = ZUDataManager::Instance().GetRevolutionRelicInfo(target->_index);
    if (!row)
        return false;
    const auto wanted = MaterialsOf(*row);
    // Each chosen material must still exist, still have the index it was chosen for, be named by
    // the row and differ from the target. The selection holds ids, so a relic sold or changed
    // since then is caught here.
    for (const auto& [index, id] : _revolutionData.GetMaterials()) {
        const ZURelicData* material = GetData(id);
        if (id == targetId || !material || material->_index != index ||
            std::find(wanted.begin(), wanted.end(), index) == wanted.end())
            return false;
    }
    return true;
}

bool ZURelicController::Revolution(uint32_t* newId)
{
    // Checked before anything is touched, so a refusal leaves relics and tokens as they were. The
    // code below relies on it when it dereferences the target, its revolution row and the
    // materials without null checks.
    if (!IsRevolutionValid()) {
        spdlog::warn("Revolution: the selection (target {}) is no longer valid", _revolutionData._targetId);
        return false;
    }
    const uint32_t targetId = _revolutionData._targetId;
    // A copy, not a reference: the target is removed below, while its index and gear are still
    // needed.
    const ZURelicData target = *GetData(targetId);
    const int32_t revIndex = ZUDataManager::Instance().GetRevolutionRelicInfo(target._index)->RevIndex();
    ZULocalUser& user = ZULocalUser::Instance();

    for (const auto& [index, id] : _revolutionData.GetMaterials()) {
        const ZURelicData* material = GetData(id);
        if (IsOnDeck(id))
            spdlog::info("Revolution Empty Material gearIndex:{} itemId:{} index: {}", Defs::Index(material->_gearIndex),
                         id, material->_index);
    }
    // Must be read before RemoveItem, which opens the slot; afterwards the target would no longer
    // count as worn.
    const bool wasWorn = IsOnDeck(targetId);
    const int32_t gear = Defs::Index(target._gearIndex);
    if (wasWorn)
        spdlog::info("Revolution Empty Original Material gearIndex:{} itemId:{} index: {}", gear, targetId, target._index);
    // RemoveItem opens a slot that wears the removed relic.
    for (const auto& [index, id] : _revolutionData.GetMaterials())
        RemoveItem(id);
    RemoveItem(targetId);

    for (TOKEN token : REFUND_TOKENS)
        user.AddToken(token, _revolutionData.GetTotalMedals(Defs::Index(token)));

    const uint32_t id = AddNewItem(revIndex);
    // The new relic takes over the slot its predecessor wore. An id of 0 means that none was
    // added, and the slot then stays open.
    if (wasWorn && id != 0)
        user.AssignGearRelic(gear, STATUS_GEAR::EQUIPED, id);
    spdlog::info("Revolution !!!");
    // Effects, slots and the inventory list are refreshed after the slot is assigned, so a result
    // that is worn counts as worn and stays out of the inventory list.
    CalcAllEffects();
    NotifyQuests();
    ReloadMainTableV();
    ReloadInvenList();
    ReloadInvenTableV();
    user.NotifySubTokenChanged(SUB_TOKEN::INVEN_RELIC);
    if (KWAnalytics* analytics = KWAnalytics::Instance())
        analytics->EventRelicRevolution(revIndex);
    if (newId)
        *newId = id;
    return true;
}

void ZURelicController::ResponseRevoluetion(int32_t revRelicIndex)
{
    // The server was paid for a revolution of this index; a selection that
    // changed meanwhile is not carried out.
    if (!IsRevolutionValid(revRelicIndex)) {
        spdlog::error("ResponseRevoluetion: the selection does not match the paid revolution of relic {}", revRelicIndex);
        return;
    }
    if (!Revolution())
        return;
    // The diamonds are spent on the server: keep what they bought.
    ZULocalUser::Instance().SaveMB();
    // The popups come after the save, so a missing popup manager costs just the display, not the
    // result.
    PopupManager* pm = PopupManager::Instance();
    if (!pm)
        return;
    pm->ClosePopupIfAlive(POPUP::RELIC_REVOLUTION);
    pm->ClosePopupIfAlive(POPUP::RELIC_DETAIL);
    // The row is looked up by the paid index, because the target relic itself is gone by now.
    const ZU_DB::RevParam* row = ZUDataManager::Instance().GetRevolutionRelicInfo(revRelicIndex);
    const int32_t shown = row ? row->RevIndex() : revRelicIndex;
    // The popup id is unsigned, and a plain cast would turn -1 into 4294967295; the lower bound of
    // 0 prevents that.
    pm->Show(POPUP::FX_REV_RELIC, static_cast<uint32_t>(std::max(0, shown)), engine::Value(revRelicIndex));
}
