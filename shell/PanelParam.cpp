/*
 * Stores what a popup is shown with and gives out the argument as an int32_t only if its kind and
 * range allow it.
 */
#include "shell/PanelParam.h"

#include <limits>

#include <spdlog/spdlog.h>

void PanelParam::SetParam(uint32_t itemId, engine::Value index)
{
    _id = itemId;
    _obj = std::move(index);
}

int32_t PanelParam::GetParamIndex() const
{
    using Kind = engine::Value::Kind;
    const Kind kind = _obj.kind();
    const bool integral = kind == Kind::Int32 || kind == Kind::UInt32 || kind == Kind::Int64 || kind == Kind::UInt64;
    // as_int is lenient (it also reads decimal text); only integers count here.
    constexpr int32_t kMiss = std::numeric_limits<int32_t>::min();
    const int32_t v = integral ? _obj.as_int(kMiss) : kMiss;
    // The lowest int32_t doubles as the miss marker, so an Int32 argument that really holds it is
    // told apart by its kind. A UInt32 of 3000000000 does not fit and ends as 0.
    if (v == kMiss && !(kind == Kind::Int32 && _obj.as_int() == kMiss)) {
        spdlog::error("PanelParam of {}: the argument is not a 32-bit integer ({})", path(), _obj.debug_string());
        return 0;
    }
    return v;
}
