#include "economy/QuestPrices.h"

#include <algorithm>
#include <limits>

#include "data/Formula.h"

int QuestPrices::CycleTime(const ZU_DB::QuestParam& prm, int timeEffect)
{
    return std::max(1, Formula::DecreaseEffect(prm.Time(), timeEffect));
}

ZUDouble QuestPrices::RewardPlus(const ZU_DB::QuestParam& prm, int goldEffect)
{
    ZUDouble plus(prm.RewardLevupF(), prm.RewardLevupJ());
    plus.IncreaseEffect(goldEffect);
    return plus;
}

ZUDouble QuestPrices::Reward(const ZU_DB::QuestParam& prm, int level, int goldEffect)
{
    ZUDouble reward(prm.RewardF(), prm.RewardJ());
    reward.IncreaseEffect(goldEffect);
    ZUDouble plus = RewardPlus(prm, goldEffect);
    plus.Multiple(level);
    reward.Add(plus);
    return reward;
}

ZUDouble QuestPrices::OpenCost(const ZU_DB::QuestParam& prm, int openEffect)
{
    ZUDouble cost(prm.OpenF(), prm.OpenJ());
    cost.DecreaseEffect(openEffect);
    // A large discount must not make a quest free to open.
    if (cost.IsLess(ZUDouble(1)))
        return ZUDouble(1);
    return cost;
}

ZUDouble QuestPrices::UpgradeCost(const ZU_DB::QuestParam& prm, int level, int add, int upgradeEffect)
{
    const ZUDouble unit(prm.CostUpgradeF(), prm.CostUpgradeJ());
    ZUDouble sum;
    for (int i = 1; i <= add; ++i) {
        ZUDouble term(unit);
        // level + i in 64 bits: a level near the int limit must not wrap.
        const int64_t factor = static_cast<int64_t>(level) + i;
        term.Multiple(static_cast<int>(std::min<int64_t>(factor, std::numeric_limits<int>::max())));
        sum.Add(term);
    }
    sum.DecreaseEffect(upgradeEffect);
    // A price below one gold would show as "0" and cost nothing.
    if (sum.IsLess(ZUDouble(1)))
        return ZUDouble(1);
    return sum;
}

ZUDouble QuestPrices::DivideBySeconds(const ZUDouble& num, int sec)
{
    ZUDouble result(num);
    result.Multiple(std::max(1, 1000000 / std::max(1, sec)));
    result.ShiftUnitDown(2);
    return result;
}
