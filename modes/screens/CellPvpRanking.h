#pragma once
// A row of the PVP my-ranking table: place, name, flag, rating, the attack
// and defence wins and losses, and the own-row marker.
#include <string>

#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/Text.h"
#include "shell/main/PvpRanking.h"

class CellPvpRanking : public engine::TableCell {
public:
    static constexpr const char* REUSE_ID = "CellPvpRanking";

    engine::Ref<engine::Text> _tRanking;
    engine::Ref<engine::Text> _tName;
    engine::Ref<engine::Text> _tRating;
    engine::Ref<engine::Text> _tWinNum;
    engine::Ref<engine::Text> _tLoseNum;
    engine::Ref<engine::Image> _imgNation;
    engine::Ref<engine::GameObject> _goMine;

    // `num`: the row from 0.
    void Reset(const PvpRanking& ranking, int num);
    const PvpRanking& GetRanking() const { return _ranking; }

    // "{label}: {wins} / <color="#881100FF">{losses}</color>".
    static std::string WinLoseLine(const std::string& labelKey, int wins, int losses);

private:
    void ResetDisplay(int num);

    PvpRanking _ranking;
};
