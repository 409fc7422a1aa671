#pragma once
// A row of an earlier league's top 100: place, name, flag, rating and the
// own-row marker.
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/Text.h"
#include "shell/main/PvpRanking.h"

class CellShowOldTop100 : public engine::TableCell {
public:
    static constexpr const char* REUSE_ID = "CellShowOldTop100";

    engine::Ref<engine::Text> _tRanking;
    engine::Ref<engine::Text> _tName;
    engine::Ref<engine::Text> _tRating;
    engine::Ref<engine::Image> _imgNation;
    engine::Ref<engine::GameObject> _goMine;

    void Reset(const PvpRanking& ranking, int num);
    const PvpRanking& GetRanking() const { return _ranking; }

private:
    void ResetDisplay(int num);

    PvpRanking _ranking;
};
