#pragma once
// The text form in which PVP decks travel: "[" + "kind:level" entries joined
// by "," + "]" ("[3:120,17:95]"; an empty deck is "[]"). The reader takes
// what another player's device uploaded, so it never throws: pieces without
// exactly one ":" are skipped, and a number that does not read ends that
// string, keeping the entries before it (with a log line naming the text).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/main/PvpEnemyData.h"

class PvpDeckString {
public:
    // (kind or magic index, reinforcement or magic level), in order.
    static std::string Write(const std::vector<std::pair<int, int>>& entries);
    static std::vector<PvpEnemyData> Read(std::string_view text);
};
