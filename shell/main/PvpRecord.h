#pragma once
// One battle record of the PVP records page, as the server lists it.
#include <string>

struct PvpRecord {
    std::string _recordId;
    std::string _enemyId;
    std::string _enemyName;
    int _enemyGround = 0;
    int _enemyRating = 0;
    // The player was the attacker; the player won.
    bool _isAttack = false;
    bool _isVictory = false;
    bool _canMatch = false;
    // Seconds since the battle.
    int _diffTime = 0;
    bool _isRevenged = false;
    bool _isRevengeVictory = false;
};
