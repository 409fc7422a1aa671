/*
 * Fills a relic shop list from rank tables and a random source. RankTableFor turns the equipped
 * ranks into a table number for Draw, which settles a rank for each position and has PickRelic
 * find a relic for it. No state is kept between draws, but the order of the calls on rng decides
 * what a seed gives.
 */
#include "collection/ZURelicShopDraw.h"

#include <algorithm>

#include <spdlog/spdlog.h>

int32_t ZURelicShopDraw::RankTableFor(const std::vector<int32_t>& equippedRanks)
{
    // Ranks 0..3 and "4 or above".
    std::array<int32_t, 5> buckets{};
    for (int32_t rank : equippedRanks)
        ++buckets[static_cast<size_t>(std::clamp(rank, 0, 4))];
    // The highest rank wins: ranks 4, 4, 3, 3, 3 give table 3, while 4, 4, 3, 3 give 0, as no
    // bucket exceeds two.
    for (int32_t t = 4; t >= 1; --t)
        if (buckets[static_cast<size_t>(t)] > 2)
            return t;
    return 0;
}

int32_t ZURelicShopDraw::PickRelic(int32_t rank, const RankList& ranks, engine::Random& rng, int32_t minRank)
{
    for (int32_t r = rank; r >= minRank; --r) {
        const std::vector<int32_t>& list = ranks(r);
        if (list.empty())
            continue;
        if (r != rank)
            spdlog::warn("ZURelicShopDraw: no relic of rank {}; one of rank {} instead", rank, r);
        const int pos = std::clamp(rng.range_int(0, static_cast<int>(list.size())), 0, static_cast<int>(list.size()) - 1);
        return list[static_cast<size_t>(pos)];
    }
    spdlog::warn("ZURelicShopDraw: no relic of rank {} or below", rank);
    return -1;
}

void ZURelicShopDraw::Draw(int32_t table, std::vector<ZUShopItem>& list, const RankList& ranks,
                           const ZURelicSystem& gacha, engine::Random& rng)
{
    const auto& positions = RANK_TABLES[static_cast<size_t>(std::clamp(table, 0, NUM_TABLES - 1))];
    auto offered = [&list](int32_t index) {
        return std::any_of(list.begin(), list.end(), [index](const ZUShopItem& e) { return e._index == index; });
    };
    for (int8_t slot : positions) {
        // Settled once per position, outside the retries, so a repeated relic is redrawn at the
        // same rank.
        const int32_t rank = slot < 0 ? gacha.GetRankRandom() : slot;
        int32_t index = -1;
        for (int tries = 0; tries < MAX_TRIES; ++tries) {
            index = PickRelic(rank, ranks, rng);
            if (index < 0 || !offered(index))
                break;
        }
        if (index >= 0)
            list.emplace_back(index, TYPE_SHOP_ITEM::NORMAL);
    }
    // 3 % of draws add a diamond entry; 1 % of those are of rank 5.
    if (rng.range_int(0, 100) <= 2) {
        const int32_t rank = rng.range_int(0, 100) == 0 ? 5 : 4;
        // MIN_DIA_RANK stops the fallback: a missing rank 5 may become 4, but a missing rank 4
        // gives -1 and no entry. Repeats are not checked here.
        const int32_t index = PickRelic(rank, ranks, rng, MIN_DIA_RANK);
        if (index >= 0)
            list.emplace_back(index, TYPE_SHOP_ITEM::SPEND_DIA);
    }
}
