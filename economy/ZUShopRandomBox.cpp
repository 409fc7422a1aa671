/*
 * Turns a box product and a roll into a relic in two independent steps: RankFor reads the odds
 * table and gives a rank, and DrawRelic turns that rank into a relic index, searching outward when
 * the rank is empty. Neither step keeps state, since relic lists are asked of the data manager at
 * each call.
 */
#include "economy/ZUShopRandomBox.h"

#include <spdlog/spdlog.h>

#include "data/ZUDataManager.h"

namespace ZUShopRandomBox {

namespace {

struct BoxOdds {
    SHOP_PRODUCT_TYPE box;
    int32_t lowRank;
    // Rolls up to this draw the low rank, the rest the next one.
    int32_t lowUpTo;
};

constexpr BoxOdds ODDS[] = {
    {SHOP_PRODUCT_TYPE::RANDOM_BOX_1, 0, 49}, {SHOP_PRODUCT_TYPE::RANDOM_BOX_2, 1, 69},
    {SHOP_PRODUCT_TYPE::RANDOM_BOX_3, 2, 69}, {SHOP_PRODUCT_TYPE::RANDOM_BOX_4, 3, 79},
    {SHOP_PRODUCT_TYPE::RANDOM_BOX_5, 4, 89},
};

constexpr int32_t NUM_RANKS = ZUDataManager::NUM_RANKS;

bool HasRank(int32_t rank) { return !ZUDataManager::Instance().GetRelicRankList(rank).empty(); }

} // namespace

int32_t RankFor(SHOP_PRODUCT_TYPE box, int32_t r)
{
    // For RANDOM_BOX_2 a roll of 69 gives rank 1 and 70 gives rank 2, so 70 of the 100 rolls draw
    // the low rank.
    for (const BoxOdds& odds : ODDS)
        if (odds.box == box)
            return r <= odds.lowUpTo ? odds.lowRank : odds.lowRank + 1;
    return -1;
}

int32_t DrawRelic(int32_t rank)
{
    // From rank 3 the order is 3, 2, 4, 1, 5 and so on. Step 0 tests the same rank twice, which
    // changes nothing.
    for (int32_t step = 0; step < NUM_RANKS; ++step) {
        for (int32_t candidate : {rank - step, rank + step}) {
            if (candidate < 0 || candidate >= NUM_RANKS || !HasRank(candidate))
                continue;
            if (candidate != rank)
                spdlog::warn("ZUShopRandomBox: no relic of rank {}; drawing from rank {}", rank, candidate);
            return ZUDataManager::Instance().GetRandomRelicIndex_fromRank(candidate);
        }
    }
    spdlog::error("ZUShopRandomBox: the relic table has no relic");
    return -1;
}

bool HasAnyRelic()
{
    for (int32_t rank = 0; rank < NUM_RANKS; ++rank)
        if (HasRank(rank))
            return true;
    return false;
}

} // namespace ZUShopRandomBox
