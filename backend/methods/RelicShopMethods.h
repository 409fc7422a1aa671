#pragma once
// The relic shop and relic revolution, priced by the server from its own
// records and the data file's relic table:
// - "use_ticket_r" (reply "use_ticket_shop"): with "use_dia" 0 it spends the
//   account's refresh ticket, refused with result 222 and the server's
//   remaining time when there is none; with a price it is a diamond refresh,
//   allowed only while no ticket is held and only at the price of the time
//   left on the server's refill (one tenth of an hour of slack either way
//   for the two clocks), 20..100.
// - "buy_relic_dia": 5000 dia for the shop's diamond entry; "rindex" must be
//   a relic of rank 4 or 5.
// - "rev_relic": the revolution price of the rank of "rev_index", which must
//   be a relic that can be revolved.
// Without a readable relic table the relic requests are refused.
#include "backend/RelicRules.h"

#include <cstdint>
#include <memory>

namespace backend {

class MethodRegistry;

class RelicShopMethods {
public:
    static constexpr int64_t PRICE_DIA_ENTRY = 5000;
    static constexpr int64_t REFRESH_MIN = 20;
    static constexpr int64_t REFRESH_MAX = 100;
    static constexpr int64_t REFRESH_SLACK_SECONDS = 360;
    static constexpr int RESULT_TICKET_REFUSED = 222;

    // The diamond refresh price for the seconds left until the next ticket:
    // 100 per hour in tenths of an hour (halves to even), at least 20.
    static int64_t RefreshPrice(int64_t remainSeconds);
    static int64_t RevolutionPrice(int32_t rank);

    static void Register(MethodRegistry& registry, std::shared_ptr<const RelicRules> rules);
};

} // namespace backend
