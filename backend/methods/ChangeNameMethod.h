#pragma once
// "change_name": a new nickname, checked by NicknameRules and unique across
// accounts (ignoring ASCII case). The reply always carries the name the
// account now has, so a refusal echoes the old one.
#include "backend/RequestContext.h"

#include <nlohmann/json.hpp>

namespace backend {

class ChangeNameMethod {
public:
    static nlohmann::json Handle(RequestContext& ctx);
};

} // namespace backend
