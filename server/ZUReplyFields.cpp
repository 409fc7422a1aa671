/*
 * Each read returns an empty optional for a field it cannot accept, so callers test the result
 * before using it.
 */
#include "server/ZUReplyFields.h"

#include <algorithm>

namespace js = engine::json;

std::optional<int32_t> ZUReplyFields::Int(const Json& dict, std::string_view key, int32_t min, int32_t max)
{
    if (!dict.is_object())
        return std::nullopt;
    const auto it = dict.find(std::string(key));
    if (it == dict.end() || it->is_boolean())
        return std::nullopt;
    const std::optional<int64_t> v = js::to_int64(*it);
    // The range is tested in 64 bits, before narrowing: 4294967297 is refused here, where casting
    // first would turn it into 1.
    if (!v || *v < min || *v > max)
        return std::nullopt;
    return static_cast<int32_t>(*v);
}

std::optional<std::string> ZUReplyFields::Text(const Json& dict, std::string_view key)
{
    if (!dict.is_object())
        return std::nullopt;
    const auto it = dict.find(std::string(key));
    if (it == dict.end() || !it->is_string() || it->get_ref<const std::string&>().empty())
        return std::nullopt;
    return it->get<std::string>();
}

int32_t ZUReplyFields::SaturatedSum(int32_t a, int32_t b)
{
    // Widening a first makes the addition 64-bit: 2147483647 + 10 gives 2147483657, which the
    // clamp brings back to 2147483647.
    const int64_t sum = int64_t{a} + b;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}
