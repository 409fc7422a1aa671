#pragma once
// The common road of a dia request: read the dia fields, settle them against
// the server's price and grant, and answer {"method", "result",
// "server_dia"}. The operation itself (and its gate keys) is applied only
// when the spending succeeded, so a refused or short payment never carries a
// gate key.
#include "backend/RequestContext.h"

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace backend {

class DiaExchange {
public:
    using Apply = std::function<void(nlohmann::json& reply)>;

    static nlohmann::json Run(RequestContext& ctx, const std::string& replyMethod, int64_t price, int64_t grant,
                              const Apply& onSuccess);
};

} // namespace backend
