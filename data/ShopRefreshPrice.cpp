#include "data/ShopRefreshPrice.h"

#include <algorithm>
#include <cmath>

namespace ShopRefreshPrice {

int32_t FromRemaining(double remainingSeconds)
{
    const float tenths = static_cast<float>(remainingSeconds) / 3600.0f * 10.0f;
    // nearbyint rounds halves to even in the default rounding mode.
    const float n = std::nearbyintf(tenths);
    const auto price = static_cast<int32_t>(100.0f * (n * 0.1f));
    return std::max(MIN_PRICE, price);
}

} // namespace ShopRefreshPrice
