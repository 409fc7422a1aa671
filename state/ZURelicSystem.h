#pragma once
// The rank gacha of the shops: integer weights 2, 10, 20, 30 and 50 for ranks
// 4, 3, 2, 1 and 0 (total 112), drawn from the shared game random source.
#include <array>
#include <cstdint>

class ZURelicSystem {
public:
    // Builds the cumulative weights and their total.
    void Init();
    // A uniform float in [0, total]; the rank of the first cumulative weight
    // not below it, in the order 4, 3, 2, 1, 0 (1 when none matches, which
    // only an uninitialised gacha gives).
    int32_t GetRankRandom() const;
    int32_t GetTotal() const { return m_total; }

private:
    static constexpr std::array<int32_t, 5> RANKS = {4, 3, 2, 1, 0};
    static constexpr std::array<int32_t, 5> WEIGHTS = {2, 10, 20, 30, 50};
    std::array<int32_t, 5> m_cumulative{};
    int32_t m_total = 0;
};
