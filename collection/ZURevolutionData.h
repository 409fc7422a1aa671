#pragma once
// The current revolution selection of a collection: the item to evolve, the
// owned item chosen for each material kind, and what the revolution gives
// back per token. The controller fills it; the screens read it.
#include <array>
#include <cstdint>
#include <map>

#include "data/ZUDouble.h"
#include "state/LocalUserEnums.h"

class ZURevolutionData {
public:
    static constexpr size_t NUM_REFUND_TOKENS = 14;

    // Target 0, no materials, every refund 0.
    void Clear();
    void ClearMedal();
    void AddMedals(TOKEN token, const ZUDouble& medal);
    // Adds kind -> id; false (nothing changed) when the kind has an entry.
    bool AddRevMaterial(int32_t index, uint32_t id);
    // Sets the entry of the kind, adding it when absent.
    void ChangeRevMaterial(int32_t index, uint32_t id);
    const std::map<int32_t, uint32_t>& GetMaterials() const { return _materials; }
    int32_t CountMaterials() const { return static_cast<int32_t>(_materials.size()); }
    // A copy; 0 for a token outside the table.
    ZUDouble GetTotalMedals(int32_t token) const;
    // The id chosen for the kind, 0 when none.
    uint32_t GetRevMaterialIdFromIndex(int32_t index) const;

    uint32_t _targetId = 0;

private:
    std::map<int32_t, uint32_t> _materials;
    std::array<ZUDouble, NUM_REFUND_TOKENS> _totalMedals{};
};
