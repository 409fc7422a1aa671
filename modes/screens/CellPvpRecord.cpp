/*
 * Draws one row of the records table. Reset stores a copy of the record and ResetDisplay works
 * from that copy alone, so a reused row must go through Reset to change its entry. The two outcome
 * groups are switched as opposites, and both time labels get the same text.
 */
#include "modes/screens/CellPvpRecord.h"

#include "data/ZUDataManager.h"
#include "data/ZUFormatter.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "modes/screens/PvpRowParts.h"

using PvpRowParts::SetText;

void CellPvpRecord::Reset(const PvpRecord& record)
{
    _record = record;
    ResetDisplay();
}

void CellPvpRecord::ResetDisplay()
{
    PvpRowParts::ShowGround(_imgGround.get(), _record._enemyGround);
    PvpRowParts::ShowTierOrHide(_imgTier.get(), _record._enemyGround);
    SetText(_tName.get(), PvpRowParts::PlainName(_record._enemyName));
    SetText(_tRating.get(), engine::text::format("{0}", _record._enemyRating));
    const std::string ago = ZUFormatter::GetFormatedTimeDiff(_record._diffTime);
    SetText(_tTimeVictory.get(), ago);
    SetText(_tTimeLose.get(), ago);
    if (engine::GameObject* won = _goVictory.get())
        won->set_active(_record._isVictory);
    if (engine::GameObject* lost = _goLose.get())
        lost->set_active(!_record._isVictory);
    const ZUDataManager& data = ZUDataManager::Instance();
    // Only the label of the outcome that happened is written: a lost defence sets _tLose from
    // uiDefenseLose and leaves _tVictory with its former text.
    if (_record._isVictory)
        SetText(_tVictory.get(), data.GetLocalizedString(_record._isAttack ? "uiAttackVictory" : "uiDefenseVictory"));
    else
        SetText(_tLose.get(), data.GetLocalizedString(_record._isAttack ? "uiAttackLose" : "uiDefenseLose"));
}
