/*
 * Fills a ranking row from a copy of the player's entry: PvpRowParts draws the common parts, and
 * two lines with attack and defense results are added here.
 */
#include "modes/screens/CellPvpRanking.h"

#include "data/ZUDataManager.h"
#include "engine/Text.h"
#include "modes/screens/PvpRowParts.h"

// 12 wins and 3 losses give the localized label followed by ": 12 / 3", with the 3 in its own
// color.
std::string CellPvpRanking::WinLoseLine(const std::string& labelKey, int wins, int losses)
{
    return engine::text::format("{0}: {1} / <color=\"#881100FF\">{2}</color>",
                                ZUDataManager::Instance().GetLocalizedString(labelKey), wins, losses);
}

void CellPvpRanking::Reset(const PvpRanking& ranking, int num)
{
    _ranking = ranking;
    ResetDisplay(num);
}

void CellPvpRanking::ResetDisplay(int num)
{
    PvpRowParts::ShowPlayer(_ranking, num, _tRanking.get(), _tName.get(), _imgNation.get(), _tRating.get(),
                            _goMine.get());
    PvpRowParts::SetText(_tWinNum.get(), WinLoseLine("uiAttack", _ranking._winAtkNum, _ranking._loseAtkNum));
    // Despite its name this text takes the whole defense line, wins and losses alike.
    PvpRowParts::SetText(_tLoseNum.get(), WinLoseLine("uiDefense", _ranking._winDefNum, _ranking._loseDefNum));
}
