#pragma once
// "sell_minion": a minion sold for medals. The roster lives in the client's
// save, so the server keeps no state beyond a ledger line; it checks what it
// can — the sell price must be one of the rank prices and the used medals a
// plain storage text of bounded length — and echoes the three values, which
// are what the client then grants. No dia is involved.
#include <array>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "backend/RequestContext.h"

namespace backend {

class MethodRegistry;

class SellMinionMethod {
public:
    // The medal price of a minion by rank 0..7.
    static constexpr std::array<int64_t, 8> RANK_PRICES = {80, 300, 1000, 5000, 7500, 10000, 12500, 15000};
    static constexpr size_t MAX_MEDAL_TEXT = 40;

    static void Register(MethodRegistry& registry);
    static nlohmann::json Handle(RequestContext& ctx);
    // Digit groups joined by commas: the first of one to three digits, every
    // later one of three ("1", "001,250").
    static bool IsStorageText(std::string_view text);
};

} // namespace backend
