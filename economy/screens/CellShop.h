#pragma once
// A reusable row of the shop table: two entries side by side.
#include <array>

#include "economy/screens/CellShopPart.h"
#include "engine/Handle.h"
#include "engine/ui/TableCell.h"

class CellShop : public engine::TableCell {
public:
    static constexpr const char* REUSE_ID = "CellShop";
    static constexpr int NUM_PARTS = 2;

    std::array<engine::Ref<CellShopPart>, NUM_PARTS> _parts;
};
