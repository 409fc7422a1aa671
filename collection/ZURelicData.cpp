/*
 * Builds relic values from their data row and works out their prices. FromRow joins the saved
 * fields with the row's gear, token, costs and effect. Both price methods work on a copy, because
 * Multiple and Add change the ZUDouble they are called on.
 */
#include "collection/ZURelicData.h"

#include "data/ZUDataManager.h"

ZURelicData::ZURelicData(uint32_t id, int32_t index, int32_t rank, int32_t reinforce, bool isOnDeck,
                         Defs::GEAR_INDEX gearIndex, TOKEN token0, const ZUDouble& cost,
                         const ZUDouble& unitCostUpgrade, const ZUItemEffect& effect0)
    : ZUItem{id, index, rank, reinforce, isOnDeck},
      _gearIndex(gearIndex),
      _token(token0),
      _cost(cost),
      _unitCostUpgrade(unitCostUpgrade),
      _effect(effect0)
{
}

ZURelicData ZURelicData::FromRow(uint32_t id, int32_t index, int32_t rank, int32_t reinforce, bool isOnDeck)
{
    const ZU_DB::RelicParam& row = ZUDataManager::Instance().GetRelicInfo(index);
    return ZURelicData(id, index, rank, reinforce, isOnDeck, static_cast<Defs::GEAR_INDEX>(row.GearIndex()),
                       static_cast<TOKEN>(row.Token()), ZUDouble(row.CostF(), row.CostJ()),
                       ZUDouble(row.CostupF(), row.CostupJ()), ZUItemEffect(row.Effect(), row.EffectV(), row.EffectUp()));
}

ZUDouble ZURelicData::GetUpgradeCost() const
{
    ZUDouble price(_unitCostUpgrade);
    price.Multiple(_reinforce);
    price.Add(_cost);
    return price;
}

ZUDouble ZURelicData::GetSaleRefund() const
{
    // The relic itself, then each reinforce step k (cost + upgrade cost x k).
    ZUDouble refund(_cost);
    // Step k costs what GetUpgradeCost gives at reinforce k, so the two formulas must change
    // together. At reinforce 3 the steps add cost, cost + u and cost + 2u: 4 x cost + 3u in all.
    for (int32_t k = 0; k < _reinforce; ++k) {
        ZUDouble step(_unitCostUpgrade);
        step.Multiple(k);
        step.Add(_cost);
        refund.Add(step);
    }
    return refund;
}
