#pragma once
// The relic shop's draw: which rank table the equipped relics choose, and
// one full draw of ten token entries (one rank per position, a rank gacha
// draw where the table says -1), sometimes followed by one diamond entry of
// rank 4 or 5 (left out when the data has neither). Relic indices are picked from the data's rank lists; a rank
// without relics falls back to the nearest lower rank that has some, and an
// entry with no rank left is skipped, so no entry ever names no relic.
//
// The rank gacha (ZURelicSystem, shared with the minion shop), the random
// source of the picks and the rank lists are given, so a seed repeats a
// draw.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Random.h"
#include "state/ZURelicSystem.h"
#include "state/ZUShopItem.h"

class ZURelicShopDraw {
public:
    static constexpr int NUM_TABLES = 5;
    static constexpr int NUM_POSITIONS = 10;
    // -1: the rank gacha chooses.
    static constexpr std::array<std::array<int8_t, NUM_POSITIONS>, NUM_TABLES> RANK_TABLES = {{
        {0, 0, 0, 0, 1, -1, -1, -1, -1, -1},
        {0, 1, 1, 2, 2, -1, -1, -1, -1, -1},
        {1, 1, 2, 2, 3, -1, -1, -1, -1, -1},
        {2, 2, 3, 3, 4, -1, -1, -1, -1, -1},
        {2, 3, 4, 4, -1, -1, -1, -1, -1, -1},
    }};
    // Draws per position before a repeated index is taken anyway.
    static constexpr int MAX_TRIES = 3;

    // The relic indices of a rank (empty for none).
    using RankList = std::function<const std::vector<int32_t>&(int32_t rank)>;

    // The table for the ranks of the equipped relics: 4 when more than two
    // are of rank 4 or above, else 3, 2, 1 when more than two are of exactly
    // that rank, else 0. The buckets are not added up.
    static int32_t RankTableFor(const std::vector<int32_t>& equippedRanks);
    // A relic of the rank, or of the nearest lower rank (down to minRank)
    // with relics; -1 when none is left.
    static int32_t PickRelic(int32_t rank, const RankList& ranks, engine::Random& rng, int32_t minRank = 0);
    // The diamond entry is of rank 4 or 5 only: the server sells no other.
    static constexpr int32_t MIN_DIA_RANK = 4;
    // Appends one full draw with rank table `table` to `list`; repeats are
    // looked for in the whole list.
    static void Draw(int32_t table, std::vector<ZUShopItem>& list, const RankList& ranks, const ZURelicSystem& gacha,
                     engine::Random& rng);
};
