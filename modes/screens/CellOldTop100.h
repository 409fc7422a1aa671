#pragma once
// A row of the list of earlier leagues: the league's title ("uiLeagueResult"
// with its number from 1) and a button that opens its top 100.
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/Text.h"

class CellOldTop100 : public engine::TableCell {
public:
    static constexpr const char* REUSE_ID = "CellOldTop100";

    engine::Ref<engine::Text> _tTitel;
    engine::Ref<engine::Button> _btnShow;

    // `index`: the earlier league, from 0.
    void Reset(int index);
    int GetLeagueNum() const { return _leagueNum; }

private:
    void ResetDisplay();

    int _leagueNum = 0;
};
