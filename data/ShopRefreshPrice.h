#pragma once
// The diamond price of redrawing a shop without a ticket, from the seconds
// left until the next ticket: n = remaining / 3600 x 10 in single precision,
// rounded half to even; price = whole part of 100 x (n x 0.1), at least 20.
// Shared by the shop screens and the backend that charges it.
#include <cstdint>

namespace ShopRefreshPrice {

inline constexpr int32_t MIN_PRICE = 20;
inline constexpr int32_t MAX_PRICE = 100;

int32_t FromRemaining(double remainingSeconds);

} // namespace ShopRefreshPrice
