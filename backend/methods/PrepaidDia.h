#pragma once
// Dia the server grants at the request that earns them (a taken mail, a
// diamond coupon), before the client asks for them: the grant goes into the
// account's count and the dia ledger at once and leaves a credit, and the
// client's later dia request ("add_dia", "coupon_dia") only confirms it.
// A lost confirmation therefore loses nothing, and a repeated or forged one
// (no credit of that amount left) adds nothing.
#include "backend/RequestContext.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace backend {

class PrepaidDia {
public:
    // Adds `amount` (> 0) to the caller's account with a ledger row and a
    // credit of `source`.
    static void Grant(RequestContext& ctx, const std::string& source, int64_t amount);
    // The confirming dia request: its "add_dia" must match a credit of
    // `source`; the unconfirmed dia it carries are settled as for any dia
    // request. Success: {"method", "result": 1, "server_dia", "add_dia"}.
    static nlohmann::json Confirm(RequestContext& ctx, const std::string& replyMethod, const std::string& source);
    // As above, with a credit of any of `sources` (the first that holds one).
    static nlohmann::json Confirm(RequestContext& ctx, const std::string& replyMethod,
                                  const std::vector<std::string>& sources);
};

} // namespace backend
