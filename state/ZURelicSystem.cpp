/*
 * Draws a rank by weight: Init turns the weights into running sums, and GetRankRandom, which needs
 * them, scans for where one draw lands.
 */
#include "state/ZURelicSystem.h"

#include <cstddef>

#include "engine/Random.h"

void ZURelicSystem::Init()
{
    m_total = 0;
    for (std::size_t i = 0; i < WEIGHTS.size(); ++i) {
        m_total += WEIGHTS[i];
        m_cumulative[i] = m_total;
    }
}

int32_t ZURelicSystem::GetRankRandom() const
{
    const float draw = engine::rng().range_float(0.0f, static_cast<float>(m_total));
    for (std::size_t i = 0; i < m_cumulative.size(); ++i) {
        // The sums are 2, 12, 32, 62 and 112, so a draw of 30 passes 2 and 12, stops at 32 and
        // gives rank 2.
        if (m_total > 0 && static_cast<float>(m_cumulative[i]) >= draw)
            return RANKS[i];
    }
    return 1;
}
