#pragma once
// "load_rebirth": fetches the save kept at a rebirth by its rebirth code. The
// code is spent; the device binding stays as it is.
#include "backend/RequestContext.h"

#include <nlohmann/json.hpp>

namespace backend {

class LoadRebirthMethod {
public:
    static nlohmann::json Handle(RequestContext& ctx);
};

} // namespace backend
