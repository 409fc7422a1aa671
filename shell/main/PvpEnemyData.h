#pragma once
// One entry of a PVP opponent's deck: a minion, relic or magic kind and its
// reinforcement (for a magic, its level).
struct PvpEnemyData {
    int _index = 0;
    int _level = 0;
};
