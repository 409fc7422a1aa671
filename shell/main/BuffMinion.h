#pragma once
// The minion buffs the battle reads (ZUDeckController::GetBuffMinion): stage
// skip and speed x5 summed over the deck, stage jump and offline speed-up
// summed over every owned minion; only positive values count.
struct BuffMinion {
    int _buffStageSkip = 0;
    int _buffSpeed5 = 0;
    int _buffStageJump = 0;
    int _buffOfflineSpeedUp = 0;
};
