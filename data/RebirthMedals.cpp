/*
 * Works out the medals of a rebirth: For reads the stage reward and derives the bonus, Total adds
 * the two, and Asked doubles that sum on request, with Saturated holding the sums within 0..TOP.
 */
#include "data/RebirthMedals.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/ZUStageEnemies.h"

namespace RebirthMedals {

namespace {
constexpr int64_t TOP = std::numeric_limits<int32_t>::max();
int32_t Saturated(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, 0, TOP)); }
} // namespace

int32_t Reward::Total() const { return bonus > 0 ? Saturated(int64_t{base} + bonus) : base; }

Reward For(int32_t stage, int32_t medalBuffPurchases)
{
    Reward r;
    r.base = ZUStageEnemies::GetRebirthReward(stage);
    // Base 25 with 5 purchases gives 25 x 0.5 = 12.5, truncated below to 12.
    const float bonus = static_cast<float>(r.base) * (static_cast<float>(medalBuffPurchases) * 0.1f);
    // A float past the int range would be undefined to convert.
    r.bonus = bonus >= static_cast<float>(TOP) ? static_cast<int32_t>(TOP) : static_cast<int32_t>(std::trunc(bonus));
    return r;
}

int32_t Asked(const Reward& reward, bool isDouble)
{
    const int64_t total = reward.Total();
    return Saturated(isDouble ? total * 2 : total);
}

} // namespace RebirthMedals
