#pragma once
// "buy_relic_slot": opens one locked gear slot. The price grows with the
// slots already open: 100 x opened - 300 (100 for the fifth slot), never
// below 100. The client's "use_dia" must name that price.
#include "backend/RequestContext.h"

#include <cstdint>
#include <nlohmann/json.hpp>

namespace backend {

class BuyRelicSlotMethod {
public:
    static constexpr int64_t GEAR_SLOTS = 10;
    static constexpr int64_t MIN_PRICE = 100;

    static int64_t Price(int64_t openedMask);
    static nlohmann::json Handle(RequestContext& ctx);
};

} // namespace backend
