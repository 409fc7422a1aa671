#pragma once
// The opponent's deck as the game may use it. The three strings come from
// another player's device through the server, and every entry indexes a
// table (minion kinds, relic kinds, magic records) or scales a battle, so an
// entry whose kind is outside its table or whose level is outside 0..cap is
// dropped, as is every entry past the deck's size.
#include <string_view>
#include <vector>

#include "shell/main/PvpEnemyData.h"

class ZUDataManager;

class PvpEnemyDeck {
public:
    struct Limits {
        int kinds = 0;    // kinds are 0 .. kinds - 1
        int maxLevel = 0; // levels are 0 .. maxLevel
        int maxCount = 0; // entries kept, in order
    };
    static Limits Minions(const ZUDataManager& data);
    static Limits Relics(const ZUDataManager& data);
    static Limits Magics(const ZUDataManager& data);

    // Reads a deck string and keeps its valid entries.
    static std::vector<PvpEnemyData> Read(std::string_view text, const Limits& limits);
};
