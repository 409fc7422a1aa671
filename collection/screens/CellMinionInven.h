#pragma once
// A row of the minion inventory list: five places.
#include <array>

#include "collection/IMinionCells.h"
#include "collection/screens/CellPartMinionInven.h"
#include "engine/Handle.h"
#include "engine/ui/TableCell.h"

class CellMinionInven : public engine::TableCell, public IMinionInvenRow {
public:
    std::array<engine::Ref<CellPartMinionInven>, NUM_PARTS> _parts;

    void SetItem(int part, const ZUMinionData& item) override;
    void Clear(int part) override;
};
