#pragma once
// A row of the minion book: six portraits.
#include <array>

#include "collection/screens/CellPartBookMinion.h"
#include "engine/Handle.h"
#include "engine/ui/TableCell.h"

class CellBookMinion : public engine::TableCell {
public:
    std::array<engine::Ref<CellPartBookMinion>, 6> _parts;
};
