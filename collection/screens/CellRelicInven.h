/*
 * Declares a row whose number of places comes from ZURelicController::NUM_PARTS, so the row and
 * the controller agree on the valid part numbers, counted from 0.
 */
#pragma once
// A row of the relic inventory list: two places.
#include <array>

#include "collection/IRelicViews.h"
#include "collection/ZURelicController.h"
#include "collection/screens/CellPartRelicInven.h"
#include "engine/Handle.h"
#include "engine/ui/TableCell.h"

class CellRelicInven : public engine::TableCell, public IRelicInvenRow {
public:
    std::array<engine::Ref<CellPartRelicInven>, ZURelicController::NUM_PARTS> _parts;

    void SetItem(int32_t part, const ZURelicData& relic) override;
    void Clear(int32_t part) override;
};
