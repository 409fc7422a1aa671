#pragma once
// What a scripted player met on its way: per stage the first win's game time
// and the losses before it, the longest run of losses, and the rebirths.
#include <cstdio>
#include <map>
#include <string>

class StageLog {
public:
    struct Stage {
        double firstWin = -1.0;
        int lossesBefore = 0;
        int lossesInRow = 0;
        int worstRow = 0;
    };

    // One battle's end at `stage`, `seconds` into the run. Prints the stage
    // line at its first win.
    void Result(int stage, bool won, double seconds, std::FILE* out);
    // A rebirth from `stage`; prints its line.
    void Rebirth(int stage, double seconds, int medals, std::FILE* out);
    // The highest stage stood on; after a rebirth, the moment it is passed
    // again is printed.
    void Reached(int stage, double seconds, std::FILE* out);

    // The losses of the whole run, and its longest run of losses in a row
    // (stage after stage going down counts too) with the stage it began at.
    void PrintLosses(std::FILE* out) const;

    int Best() const { return _best; }
    int Rebirths() const { return _rebirths; }
    const std::map<int, Stage>& Stages() const { return _stages; }

private:
    std::map<int, Stage> _stages;
    int _best = 0;
    int _rebirths = 0;
    int _losses = 0;
    int _row = 0;
    int _rowStart = 0;
    int _worstRow = 0;
    int _worstRowStart = 0;
    // The best stage before the last rebirth, and when that rebirth was.
    int _bestAtRebirth = 0;
    double _rebirthTime = 0.0;
    double _firstReachOfOldBest = 0.0;
    bool _passedAgain = true;
};
