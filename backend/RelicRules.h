#pragma once
// What the server needs of the game's relic table to price and check relic
// requests itself: each relic's rank and whether it can be revolved. The
// backend never reads the game's data itself: whoever starts it (the game's
// in-process connection, zubackend) hands it this table, made with FromData
// from the loaded data file.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace backend {

class RelicRules {
public:
    // Ranks and revolution results by relic index (-1: no revolution).
    RelicRules(std::vector<int32_t> ranks, std::vector<int32_t> revResults);

    // From the game's data manager (GetRelicNum, GetRelicInfo(i).Rank(),
    // GetRevolutionRelicInfo(i)); nothing when it holds no relics.
    template <class Data>
    static std::shared_ptr<const RelicRules> FromData(const Data& data)
    {
        const int32_t count = data.GetRelicNum();
        if (count <= 0)
            return nullptr;
        std::vector<int32_t> ranks;
        std::vector<int32_t> results;
        for (int32_t i = 0; i < count; ++i) {
            ranks.push_back(data.GetRelicInfo(i).Rank());
            const auto* rev = data.GetRevolutionRelicInfo(i);
            results.push_back(rev ? rev->RevIndex() : -1);
        }
        return std::make_shared<const RelicRules>(std::move(ranks), std::move(results));
    }

    int32_t Count() const { return static_cast<int32_t>(m_ranks.size()); }
    // Nothing for an index outside the table.
    std::optional<int32_t> Rank(int64_t index) const;
    bool CanRevolve(int64_t index) const;

private:
    std::vector<int32_t> m_ranks;
    std::vector<int32_t> m_revResults;
};

} // namespace backend
