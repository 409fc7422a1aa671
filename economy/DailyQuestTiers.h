#pragma once
// The daily quests' tier table: by the rebirth stage-50 level, what a quest
// of each tier asks (up to four targets, each of a minion rank drawn from a
// range) and pays (diamonds, a gold multiple of gold per second, and honor
// in the two highest tiers, drawn from the tier's diamond column). The stand-
// in backend keeps its own copy to check the rewards it grants; a test
// compares the two.
#include <array>

namespace DailyQuestTiers {

inline constexpr int NUM_TIERS = 6;
inline constexpr int NUM_TARGETS = 4;
inline constexpr int NUM_CHOICES = 3;

struct RankRange {
    int minRank = -1; // -1: the target is not used
    int maxRank = -1; // inclusive
    bool Used() const { return minRank >= 0; }
};

struct Tier {
    std::array<RankRange, NUM_TARGETS> targets;
    std::array<int, NUM_CHOICES> kills;
    std::array<int, NUM_CHOICES> dia;
    std::array<int, NUM_CHOICES> gold;
    bool paysHonor = false;
};

inline constexpr RankRange NONE{};

inline constexpr std::array<Tier, NUM_TIERS> TABLE = {{
    {{{{0, 0}, NONE, NONE, NONE}}, {20, 30, 40}, {10, 15, 20}, {0, 20, 30}, false},
    {{{{0, 2}, {1, 2}, NONE, NONE}}, {80, 100, 130}, {20, 25, 30}, {60, 80, 100}, false},
    {{{{0, 3}, {1, 3}, {2, 3}, NONE}}, {250, 300, 350}, {40, 50, 60}, {100, 150, 200}, false},
    {{{{0, 4}, {1, 4}, {2, 4}, {3, 4}}}, {400, 500, 600}, {70, 80, 90}, {200, 300, 400}, false},
    {{{{0, 5}, {1, 5}, {2, 5}, {3, 5}}}, {600, 700, 800}, {100, 120, 150}, {500, 600, 700}, true},
    {{{{1, 5}, {2, 5}, {3, 5}, {4, 5}}}, {800, 1000, 1200}, {150, 200, 250}, {800, 900, 1000}, true},
}};

// Level <= 6: 0; <= 20: 1; <= 40: 2; <= 60: 3; <= 80: 4; above: 5.
inline constexpr int TierOf(int rebirthStage50Level)
{
    constexpr std::array<int, NUM_TIERS - 1> UPPER = {6, 20, 40, 60, 80};
    for (int t = 0; t < NUM_TIERS - 1; ++t)
        if (rebirthStage50Level <= UPPER[static_cast<size_t>(t)])
            return t;
    return NUM_TIERS - 1;
}

} // namespace DailyQuestTiers
