#pragma once
// A row of the PVP records table: the opponent's ground emblem, tier icon,
// name and rating, how long ago, and the outcome (attack or defence, victory
// or defeat) in one of two groups.
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/Text.h"
#include "shell/main/PvpRecord.h"

class CellPvpRecord : public engine::TableCell {
public:
    static constexpr const char* REUSE_ID = "CellPvpRecord";

    engine::Ref<engine::Image> _imgGround;
    engine::Ref<engine::Image> _imgTier;
    engine::Ref<engine::Text> _tName;
    engine::Ref<engine::Text> _tRating;
    engine::Ref<engine::Text> _tVictory;
    engine::Ref<engine::Text> _tLose;
    engine::Ref<engine::Text> _tTimeVictory;
    engine::Ref<engine::Text> _tTimeLose;
    engine::Ref<engine::GameObject> _goVictory;
    engine::Ref<engine::GameObject> _goLose;

    void Reset(const PvpRecord& record);
    const PvpRecord& GetRecord() const { return _record; }

private:
    void ResetDisplay();

    PvpRecord _record;
};
