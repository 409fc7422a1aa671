/*
 * Fills one row from a league number counted from 0: the title shows it plus one, while the button
 * passes it on unchanged to the popup.
 */
#include "modes/screens/CellOldTop100.h"

#include "data/ZUDataManager.h"
#include "engine/Text.h"
#include "modes/screens/PvpRowParts.h"
#include "shell/POPUP.h"
#include "shell/PopupManager.h"

void CellOldTop100::Reset(int index)
{
    _leagueNum = index;
    ResetDisplay();
}

void CellOldTop100::ResetDisplay()
{
    PvpRowParts::SetText(_tTitel.get(), engine::text::format(ZUDataManager::Instance().GetLocalizedString("uiLeagueResult"),
                                                             _leagueNum + 1));
    if (engine::Button* show = _btnShow.get()) {
        // Cells are reused, and without this each Reset would add one more handler to the same
        // button.
        show->on_click.remove_all();
        // Captured by value, so the handler doesn't reach back into the cell.
        const int league = _leagueNum;
        show->on_click.add([league] {
            if (PopupManager* pm = PopupManager::Instance())
                pm->Show(POPUP::OLD_LEAGUE_TOP100_SHOW, 0, engine::Value(int64_t{league}));
        });
    }
}
