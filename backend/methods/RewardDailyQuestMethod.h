#pragma once
// "reward_daily_quest": the diamonds of a finished daily quest. The client
// draws its quests and names the reward, so the server grants only what a
// quest can pay: the (diamonds, gold multiple, honor) of the request must
// be one tier's entries of the daily quest table, and no more quests are
// rewarded in any 8-hour window than a player can honestly hold and finish
// in it (three held, three more from the one refill the window can hold).
// Anything else is refused with no grant. The reply echoes the three
// amounts it accepted.
#include "backend/RequestContext.h"

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace backend {

class RewardDailyQuestMethod {
public:
    struct Tier {
        std::array<int64_t, 3> dia;
        std::array<int64_t, 3> gold;
        bool paysHonor = false;
    };
    // By tier: the diamond and gold multiple columns; honor, where paid, is
    // drawn from the diamond column. A test compares them with the game's.
    static constexpr std::array<Tier, 6> TIERS = {{
        {{10, 15, 20}, {0, 20, 30}, false},
        {{20, 25, 30}, {60, 80, 100}, false},
        {{40, 50, 60}, {100, 150, 200}, false},
        {{70, 80, 90}, {200, 300, 400}, false},
        {{100, 120, 150}, {500, 600, 700}, true},
        {{150, 200, 250}, {800, 900, 1000}, true},
    }};
    static constexpr int64_t WINDOW_SECONDS = 28800;
    static constexpr int64_t MAX_PER_WINDOW = 6;

    // The three amounts are those of a quest of some tier.
    static bool IsQuestReward(int64_t dia, int64_t gold, int64_t honor);
    static nlohmann::json Handle(RequestContext& ctx);
};

} // namespace backend
