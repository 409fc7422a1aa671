#pragma once
// A row of the PVP top-100 table: place, name, flag, rating, the place's
// reward (one number shown as both the diamond and the honor reward) and the
// own-row marker. An invisible button over the row shows the player's uid
// after the name from its fifth press on; a row reused for another entry
// counts again from 0.
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/Text.h"
#include "shell/main/PvpRanking.h"

class CellPvpTop100 : public engine::TableCell {
public:
    static constexpr const char* REUSE_ID = "CellPvpTop100";
    static constexpr int CLICKS_TO_SHOW_UID = 5;

    engine::Ref<engine::Text> _tRanking;
    engine::Ref<engine::Text> _tName;
    engine::Ref<engine::Text> _tRating;
    engine::Ref<engine::Text> _tDiaReward;
    engine::Ref<engine::Text> _tHonorReward;
    engine::Ref<engine::Image> _imgNation;
    engine::Ref<engine::GameObject> _goMine;
    engine::Ref<engine::Button> _btnSecret;

    void Reset(const PvpRanking& ranking, int num, int reward);
    void ShowUID();
    const PvpRanking& GetRanking() const { return _ranking; }
    int GetNumClick() const { return _numClick; }

private:
    void ResetDisplay(int num, int reward);

    PvpRanking _ranking;
    int _numClick = 0;
};
