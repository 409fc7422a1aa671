/*
 * Keeps the statistics of a scripted run and prints first wins and rebirths as they happen.
 * Results feed per-stage counters and a run of losses spanning stages; Reached maintains the best
 * stage, which Rebirth freezes for later comparison.
 */
#include "app/playtest/StageLog.h"

#include <algorithm>

void StageLog::Result(int stage, bool won, double seconds, std::FILE* out)
{
    Stage& s = _stages[stage];
    if (won) {
        _row = 0;
    } else {
        _losses += 1;
        // The first loss after a win fixes where the row began, even if later losses fall on other
        // stages.
        if (_row++ == 0)
            _rowStart = stage;
        if (_row > _worstRow) {
            _worstRow = _row;
            _worstRowStart = _rowStart;
        }
    }
    if (!won) {
        s.lossesInRow += 1;
        s.worstRow = std::max(s.worstRow, s.lossesInRow);
        if (s.firstWin < 0.0)
            s.lossesBefore += 1;
        return;
    }
    s.lossesInRow = 0;
    if (s.firstWin >= 0.0)
        return;
    s.firstWin = seconds;
    std::fprintf(out, "stage %4d first win %9.1f s losses %d\n", stage, seconds, s.lossesBefore);
}

void StageLog::Rebirth(int stage, double seconds, int medals, std::FILE* out)
{
    _rebirths += 1;
    _bestAtRebirth = _best;
    _rebirthTime = seconds;
    _passedAgain = false;
    // When the old best was first reached: the reborn player should be
    // quicker to reach it again.
    _firstReachOfOldBest = 0.0;
    // Stage 51 is first reached by winning stage 50, hence the lookup one below the best; without
    // that win the time stays 0.
    if (auto it = _stages.find(_best - 1); it != _stages.end() && it->second.firstWin >= 0.0)
        _firstReachOfOldBest = it->second.firstWin;
    std::fprintf(out, "rebirth %d at %.1f s from stage %d (best %d), medals %d\n", _rebirths, seconds, stage, _best,
                 medals);
}

void StageLog::Reached(int stage, double seconds, std::FILE* out)
{
    // The flag starts true, so nothing is printed before a first rebirth.
    if (!_passedAgain && stage > _bestAtRebirth) {
        _passedAgain = true;
        std::fprintf(out, "rebirth %d passed best %d after %.1f s (first time %.1f s)\n", _rebirths, _bestAtRebirth,
                     seconds - _rebirthTime, _firstReachOfOldBest);
    }
    _best = std::max(_best, stage);
}

void StageLog::PrintLosses(std::FILE* out) const
{
    std::fprintf(out, "losses %d, most in a row %d (from stage %d)\n", _losses, _worstRow, _worstRowStart);
}
