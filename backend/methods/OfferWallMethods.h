#pragma once
// "offerwall_balance" and "offerwall_spend": the offer-wall service's
// requests. A spend takes the amount off the service's balance and records it
// in the dia ledger with the trace tag the client will carry (":tj{n}"); the
// dia themselves reach the account through the client's unconfirmed dia at
// its next dia request, as for every local grant.
#include <nlohmann/json.hpp>

#include "backend/RequestContext.h"

namespace backend {

class MethodRegistry;

class OfferWallMethods {
public:
    // The most one spend may take.
    static constexpr int64_t MAX_SPEND = 10000;

    static void Register(MethodRegistry& registry);
    static nlohmann::json HandleBalance(RequestContext& ctx);
    static nlohmann::json HandleSpend(RequestContext& ctx);
};

} // namespace backend
