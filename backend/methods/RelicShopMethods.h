#pragma once
// The relic shop and relic revolution, priced by the server from its own
// records and the game's data file:
//   "use_ticket_r"  the relic shop redraw, as "use_ticket_m" (reply
//                   "use_ticket_shop", keys "t_shop_r" and "rtime_shop_r").
//   "buy_relic_dia" 5000 for "rindex", a relic of the shop's dia ranks.
//   "rev_relic"     COST_REVOLUTION_RELIC of the rank of "rev_index", a
//                   relic that can be revolved.
// Without the data file the priced requests are refused.
#include <nlohmann/json.hpp>

#include "backend/RequestContext.h"

namespace backend {

class MethodRegistry;

class RelicShopMethods {
public:
    static void Register(MethodRegistry& registry);

    static nlohmann::json UseTicketRelic(RequestContext& ctx);
    static nlohmann::json BuyRelicDia(RequestContext& ctx);
    static nlohmann::json RevRelic(RequestContext& ctx);
};

} // namespace backend
