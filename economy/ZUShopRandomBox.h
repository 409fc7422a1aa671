#pragma once
// The relic boxes of the shop: the rank a box draws from a roll of 0..99,
// and the relic of that rank. A rank without relics falls back to the
// nearest rank that has some (the lower one first), so a box never comes up
// empty while the relic table has any relic.
#include <cstdint>

#include "data/ShopCatalogue.h"

namespace ZUShopRandomBox {

// The rank of box product `box` (RANDOM_BOX_1..5) for a roll r in 0..99; -1
// for another product.
int32_t RankFor(SHOP_PRODUCT_TYPE box, int32_t r);
// A uniformly drawn relic data index of the rank or of the nearest rank with
// relics; -1 when the relic table has none.
int32_t DrawRelic(int32_t rank);
// The relic table holds at least one relic.
bool HasAnyRelic();

} // namespace ZUShopRandomBox
