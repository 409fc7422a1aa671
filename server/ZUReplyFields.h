#pragma once
// Checked reads of reply fields, for handlers that change state from them:
// a field is usable only when present and of the expected kind and range, so
// a handler can check everything it needs before it changes anything. Numbers
// may arrive as JSON numbers or numeric text, as the backend's replies do;
// texts only as JSON strings (a boolean or a number is no name or code).
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Json.h"

class ZUReplyFields {
public:
    using Json = engine::json::Json;

    // An integer in [min, max]; nothing when missing, not a whole number, or out of range.
    static std::optional<int32_t> Int(const Json& dict, std::string_view key, int32_t min = 0,
                                      int32_t max = std::numeric_limits<int32_t>::max());
    // A non-empty JSON string; nothing otherwise.
    static std::optional<std::string> Text(const Json& dict, std::string_view key);
    // a + b in 64 bits, saturated to the 32-bit range: balances near the
    // maximum stay at it instead of wrapping.
    static int32_t SaturatedSum(int32_t a, int32_t b);
};
