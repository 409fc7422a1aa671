#pragma once
// A row of the relic book: six relics.
#include <array>

#include "collection/screens/CellPartBookRelic.h"
#include "engine/Handle.h"
#include "engine/ui/TableCell.h"

class CellBookRelic : public engine::TableCell {
public:
    std::array<engine::Ref<CellPartBookRelic>, 6> _parts;
};
