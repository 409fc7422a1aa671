#pragma once
// "load": the new device fetches a save by its transfer code. The device is
// only recorded here; "load_used" moves the account to it once the save has
// been taken over. A rebirth code answers "bfbca695" alone, so the client
// asks again with "load_rebirth".
#include "backend/RequestContext.h"

#include <nlohmann/json.hpp>

namespace backend {

class LoadMethod {
public:
    static nlohmann::json Handle(RequestContext& ctx);
};

} // namespace backend
