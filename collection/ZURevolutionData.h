#pragma once
// The current revolution selection of a collection: the target's id, one
// chosen owned item per material data index, and what the consumed items
// refund, per TOKEN.
#include <array>
#include <cstdint>
#include <map>

#include "data/ZUDouble.h"
#include "state/LocalUserEnums.h"

class ZURevolutionData {
public:
    static constexpr int NUM_TOKENS = 14;

    // Target 0, no materials, no refunds.
    void Clear();
    void ClearMedal();
    // Adds to the refund of a token; a token outside 0..13 is ignored.
    void AddMedals(TOKEN token, const ZUDouble& medal);
    // Chooses id for material index; false, nothing changed, when the index
    // already has one.
    bool AddRevMaterial(int32_t index, uint32_t id);
    // Sets (or adds) the choice of material index.
    void ChangeRevMaterial(int32_t index, uint32_t id);
    const std::map<int32_t, uint32_t>& GetMaterials() const { return _materials; }
    int32_t CountMaterials() const { return static_cast<int32_t>(_materials.size()); }
    // A copy; 0 outside 0..13.
    ZUDouble GetTotalMedals(int32_t token) const;
    // The id chosen for the index, or 0.
    uint32_t GetRevMaterialIdFromIndex(int32_t index) const;

    uint32_t _targetId = 0;

private:
    std::map<int32_t, uint32_t> _materials;
    std::array<ZUDouble, NUM_TOKENS> _totalMedals{};
};
