#pragma once
// "start": sent when the main scene starts; checked against the bound device.
// Answers the player's PVP standing and mailbox ("msgs" is always a list).
#include "backend/RequestContext.h"

#include <nlohmann/json.hpp>

namespace backend {

class StartMethod {
public:
    static nlohmann::json Handle(RequestContext& ctx);
};

} // namespace backend
