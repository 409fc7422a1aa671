#pragma once
// "daily_dia_reward": the attendance gift. The client draws the gift, so the
// server grants only one of the game's gifts, and at most once per account
// in any period as long as the client's wait between two gifts. Anything
// else is refused with no grant; a granted gift is in the dia ledger, which
// is what the period is counted from. The reply echoes the gift.
#include "backend/RequestContext.h"

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace backend {

class DailyDiaRewardMethod {
public:
    // A test compares them with the game's.
    static constexpr std::array<int64_t, 5> GIFTS = {100, 130, 150, 170, 200};
    static constexpr int64_t PERIOD_SECONDS = 21615;

    static nlohmann::json Handle(RequestContext& ctx);
};

} // namespace backend
