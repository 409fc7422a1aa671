/*
 * Copies the ranking entry and draws the row from that copy through PvpRowParts::ShowPlayer,
 * passing the row number on unchanged.
 */
#include "modes/screens/CellShowOldTop100.h"

#include "modes/screens/PvpRowParts.h"

void CellShowOldTop100::Reset(const PvpRanking& ranking, int num)
{
    _ranking = ranking;
    ResetDisplay(num);
}

void CellShowOldTop100::ResetDisplay(int num)
{
    PvpRowParts::ShowPlayer(_ranking, num, _tRanking.get(), _tName.get(), _imgNation.get(), _tRating.get(),
                            _goMine.get());
}
