#pragma once
// "open_magic": buys one magic. Its price is the magic's open price in the
// game's static magic table, kept here so the server, not the client, says
// what opening costs.
#include "backend/RequestContext.h"

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

namespace backend {

class OpenMagicMethod {
public:
    static constexpr int64_t TOTAL_MAGICS = 10;
    // Dia by magic index, as the magic table's level-0 rows give them.
    static constexpr std::array<int64_t, TOTAL_MAGICS> OPEN_PRICES = {100, 200, 200, 300, 300,
                                                                      400, 300, 500, 500, 400};

    // None for an index outside 0..9.
    static std::optional<int64_t> Price(int64_t magicIndex);
    static nlohmann::json Handle(RequestContext& ctx);
};

} // namespace backend
