#pragma once
// What the server needs of the relic table of the built data file ("db/zudb")
// to price and check relic requests itself: each relic's rank and whether
// (into what) it can be revolved. Only these two columns are read.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace backend {

class RelicRules {
public:
    // Nothing when the bytes are not a readable data file with both tables.
    static std::shared_ptr<const RelicRules> FromDataFile(std::span<const uint8_t> bytes);
    // The data file of the engine's content folder, or nothing.
    static std::shared_ptr<const RelicRules> FromContent();
    // A table given directly (tests): ranks and revolution results by index
    // (-1: no revolution).
    RelicRules(std::vector<int32_t> ranks, std::vector<int32_t> revResults);

    int32_t Count() const { return static_cast<int32_t>(m_ranks.size()); }
    // Nothing for an index outside the table.
    std::optional<int32_t> Rank(int64_t index) const;
    bool CanRevolve(int64_t index) const;

private:
    std::vector<int32_t> m_ranks;
    std::vector<int32_t> m_revResults;
};

} // namespace backend
