/*
 * Holds one revolution selection: target, chosen materials and refunds per token. AddMedals
 * accumulates, so ClearMedal must run before refunds are worked out afresh; it leaves the target
 * and materials alone.
 */
#include "collection/ZURevolutionData.h"

void ZURevolutionData::Clear()
{
    _targetId = 0;
    _materials.clear();
    ClearMedal();
}

void ZURevolutionData::ClearMedal() { _totalMedals.fill(ZUDouble()); }

void ZURevolutionData::AddMedals(TOKEN token, const ZUDouble& medal)
{
    const auto t = static_cast<int32_t>(token);
    if (t >= 0 && static_cast<size_t>(t) < NUM_REFUND_TOKENS)
        _totalMedals[static_cast<size_t>(t)].Add(medal);
}

bool ZURevolutionData::AddRevMaterial(int32_t index, uint32_t id) { return _materials.emplace(index, id).second; }

void ZURevolutionData::ChangeRevMaterial(int32_t index, uint32_t id) { _materials[index] = id; }

ZUDouble ZURevolutionData::GetTotalMedals(int32_t token) const
{
    if (token < 0 || static_cast<size_t>(token) >= NUM_REFUND_TOKENS)
        return ZUDouble();
    return _totalMedals[static_cast<size_t>(token)];
}

uint32_t ZURevolutionData::GetRevMaterialIdFromIndex(int32_t index) const
{
    // Uses find because operator[] would insert an entry for an unknown kind and raise
    // CountMaterials.
    auto it = _materials.find(index);
    return it == _materials.end() ? 0 : it->second;
}
