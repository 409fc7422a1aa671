#pragma once
// "save": the old device uploads its whole save and gets a transfer code.
// A save that fails SaveDataCheck answers "wrong_data" and nothing is kept.
#include "backend/RequestContext.h"

#include <nlohmann/json.hpp>

namespace backend {

class SaveMethod {
public:
    static nlohmann::json Handle(RequestContext& ctx);
};

} // namespace backend
