// The revolution selection and the revolution itself, on the reply of the
// server that charged for it.
#include "collection/ZUItemController.h"

#include <spdlog/spdlog.h>

#include "data/ZUDataManager.h"
#include "server/KWAnalytics.h"
#include "shell/main/IRelicLink.h"
#include "state/ZULocalUser.h"

namespace {

// The material kinds of a recipe, empty slots left out.
std::vector<int32_t> MaterialKinds(const ZU_DB::RevParam& row)
{
    // The five columns keep their order, and -1 marks an unused one: 12, -1, 7, -1, -1 gives {12,
    // 7}. The check and the removal below both walk this list, so what is removed is what was
    // checked.
    std::vector<int32_t> kinds;
    for (int32_t kind : {row.Material0(), row.Material1(), row.Material2(), row.Material3(), row.Material4()})
        if (kind != -1)
            kinds.push_back(kind);
    return kinds;
}

} // namespace

bool ZUItemController::AddRevMaterial(int32_t index, uint32_t id)
{
    // The target is consumed as the target, never as its own material too.
    if (id == _revolutionData._targetId)
        return false;
    return _revolutionData.AddRevMaterial(index, id);
}

bool ZUItemController::ChangeRevMaterial(int32_t index, uint32_t id)
{
    // An unowned id gives null here, and an owned item of another kind differs in _index. Both are
    // refused before the selection is touched, so the earlier choice stays.
    const ZUMinionData* item = GetData(id);
    if (id == _revolutionData._targetId || !item || item->_index != index) {
        spdlog::warn("ChangeRevMaterial: {} cannot be the material of kind {}", id, index);
        return false;
    }
    _revolutionData.ChangeRevMaterial(index, id);
    return true;
}

// Tests the stored selection against what is owned at the moment of the call and changes nothing.
// One kind of the recipe without a fitting item refuses the whole.
bool ZUItemController::IsRevolutionReady(int32_t revIndex) const
{
    const uint32_t targetId = _revolutionData._targetId;
    const ZUMinionData* target = GetData(targetId);
    if (!target || target->_index != revIndex)
        return false;
    const ZU_DB::RevParam* row = ZUDataManager::Instance().GetRevolutionMinionInfo(target->_index);
    if (!row)
        return false;
    for (int32_t kind : MaterialKinds(*row)) {
        const uint32_t id = _revolutionData.GetRevMaterialIdFromIndex(kind);
        const ZUMinionData* material = GetData(id);
        if (!material || id == targetId || material->_index != kind)
            return false;
    }
    return true;
}

// Checks everything before the first removal, because nothing below is rolled back: from there on
// items are consumed, the refund is paid and the result is added.
bool ZUItemController::Revolution()
{
    const ZUMinionData* target = GetData(_revolutionData._targetId);
    if (!target || !IsRevolutionReady(target->_index)) {
        spdlog::warn("Revolution: the selection no longer holds; nothing evolves");
        return false;
    }
    // No null test is needed: IsRevolutionReady has just found the row for this same index.
    const ZU_DB::RevParam* row = ZUDataManager::Instance().GetRevolutionMinionInfo(target->_index);
    const int32_t result = row->RevIndex();
    // The refund of what is consumed now: reinforcement may have changed
    // since the selection was made.
    CalcRevMedals();
    for (int32_t kind : MaterialKinds(*row))
        RemoveItem(_revolutionData.GetRevMaterialIdFromIndex(kind));
    RemoveItem(_revolutionData._targetId);

    ZULocalUser& user = ZULocalUser::Instance();
    user.AddToken(TOKEN::MEDAL, _revolutionData.GetTotalMedals(static_cast<int32_t>(TOKEN::MEDAL)));
    AddNewItem(result);
    if (_ticketToken == TOKEN::MINION_TICKET)
        user.SetArchievement_totalRev(user.GetArchievement_totalRev() + 1);
    if (IRelicLink* relics = IRelicLink::Find())
        relics->CalcAllEffects();
    // The lists are rebuilt after the removals and the addition, each one before its view, so that
    // no view is filled from a list naming consumed items.
    ReloadMainList();
    ReloadMainTableV();
    ReloadInvenList();
    ReloadInvenTableV();
    if (KWAnalytics* analytics = KWAnalytics::Instance())
        analytics->EventMinionRevolution(result);
    return true;
}
