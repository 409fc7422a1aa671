#pragma once
// "pre_save": spends and grants nothing; confirms the unconfirmed dia before
// a save upload or a logout. "pre_save" is sent only with result 1.
#include "backend/RequestContext.h"

#include <nlohmann/json.hpp>

namespace backend {

class PreSaveMethod {
public:
    static nlohmann::json Handle(RequestContext& ctx);
};

} // namespace backend
