#include "backend/RelicRules.h"

namespace backend {

RelicRules::RelicRules(std::vector<int32_t> ranks, std::vector<int32_t> revResults)
    : m_ranks(std::move(ranks)), m_revResults(std::move(revResults))
{
    // A result outside the table revolves into nothing the game could add.
    m_revResults.resize(m_ranks.size(), -1);
    for (int32_t& result : m_revResults)
        if (result < 0 || result >= Count())
            result = -1;
}

std::optional<int32_t> RelicRules::Rank(int64_t index) const
{
    if (index < 0 || index >= Count())
        return std::nullopt;
    return m_ranks[static_cast<size_t>(index)];
}

bool RelicRules::CanRevolve(int64_t index) const
{
    return index >= 0 && index < Count() && m_revResults[static_cast<size_t>(index)] >= 0;
}

} // namespace backend
