#pragma once
// "load_used": the new device has taken the save over. The transfer code is
// spent and the account is bound to the device that loaded it, which gets a
// new account secret; the old device is answered "not_matching_did" from now
// on.
#include "backend/RequestContext.h"

#include <nlohmann/json.hpp>

namespace backend {

class LoadUsedMethod {
public:
    static nlohmann::json Handle(RequestContext& ctx);
};

} // namespace backend
