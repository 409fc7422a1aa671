#pragma once
// One row of a magic's level list: "Lv.N" and that level's description,
// dark up to the magic's current level, light above it or when the magic
// is closed.
#include "engine/Handle.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/Text.h"

class CellMagicLevel : public engine::TableCell {
public:
    static constexpr const char* REUSE_ID = "CellMagicLevel";

    engine::Ref<engine::Text> _tLev;
    engine::Ref<engine::Text> _tDesc;

    // lev is 0-based.
    void Reset(int magicIndex, int lev);
};
