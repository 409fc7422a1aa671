/*
 * Fills a top-100 row and counts the presses on its hidden button. Reset copies the entry, zeroes
 * the count, rewires the button and redraws; ShowUID later builds its text from the stored copy.
 */
#include "modes/screens/CellPvpTop100.h"

#include "engine/Text.h"
#include "modes/screens/PvpRowParts.h"

using PvpRowParts::SetText;

void CellPvpTop100::Reset(const PvpRanking& ranking, int num, int reward)
{
    _ranking = ranking;
    _numClick = 0;
    if (engine::Button* secret = _btnSecret.get()) {
        // Rows are reused, so the former handler goes first; otherwise one press would count more
        // than once.
        secret->on_click.remove_all();
        // The Ref is resolved at press time, and a null result makes the press do nothing.
        engine::Ref<CellPvpTop100> self(this);
        secret->on_click.add([self] {
            if (CellPvpTop100* cell = self.get())
                cell->ShowUID();
        });
    }
    ResetDisplay(num, reward);
}

void CellPvpTop100::ResetDisplay(int num, int reward)
{
    PvpRowParts::ShowPlayer(_ranking, num, _tRanking.get(), _tName.get(), _imgNation.get(), _tRating.get(),
                            _goMine.get());
    const std::string shown = engine::text::format("{0}", reward);
    SetText(_tDiaReward.get(), shown);
    SetText(_tHonorReward.get(), shown);
}

void CellPvpTop100::ShowUID()
{
    ++_numClick;
    if (_numClick >= CLICKS_TO_SHOW_UID)
        SetText(_tName.get(), engine::text::format("{0} {1}", PvpRowParts::PlainName(_ranking._name),
                                                   PvpRowParts::PlainName(_ranking._uid)));
}
