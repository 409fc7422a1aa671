#pragma once
// "start_first": the first request of every run. Registers a new account for
// an unknown id (the default id of a new player included) or confirms a known
// one, and answers the clock difference, the dia count, the shop tickets and
// the update flags. A new account gets its secret here. A device mismatch is
// not answered here: the start-up reply is not dispatched by the client, so
// "start" reports it instead.
#include "backend/RequestContext.h"

#include <nlohmann/json.hpp>

namespace backend {

class StartFirstMethod {
public:
    static constexpr int64_t INITIAL_DIA = 100;
    // "utc" is a 32-bit count of seconds.
    static constexpr int64_t MAX_UTC = 2'147'483'647;
    static constexpr const char* DEFAULT_NICKNAME = "nobody";
    // Gear slots 0, 3, 6 and 7 are open for a new player.
    static constexpr int64_t INITIAL_GEAR_SLOTS = (1 << 0) | (1 << 3) | (1 << 6) | (1 << 7);

    static nlohmann::json Handle(RequestContext& ctx);
};

} // namespace backend
