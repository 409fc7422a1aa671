#pragma once
// An owned relic: the saved part (id, data index, rank, reinforce, the
// saved deck flag) and what its relic row gives it: the gear slot it fits,
// the token of its price and upgrades, the price, the upgrade cost per
// reinforce step and its effect. Only the saved part travels in the save;
// the rest is read from the current relic row whenever a relic is made.
//
// The saved flag (_isOnDeck) is kept unchanged: whether a relic is equipped
// is decided by the gear slots (ZURelicController::IsOnDeck).
#include <cstdint>

#include "collection/ZUItemEffect.h"
#include "data/Defs.h"
#include "data/ZUDouble.h"
#include "state/LocalUserEnums.h"
#include "state/ZUItem.h"

struct ZURelicData : ZUItem {
    Defs::GEAR_INDEX _gearIndex = Defs::GEAR_INDEX::NONE;
    TOKEN _token = TOKEN::NONE;
    ZUDouble _cost;
    ZUDouble _unitCostUpgrade;
    ZUItemEffect _effect;

    ZURelicData() = default;
    ZURelicData(uint32_t id, int32_t index, int32_t rank, int32_t reinforce, bool isOnDeck,
                Defs::GEAR_INDEX gearIndex, TOKEN token0, const ZUDouble& cost, const ZUDouble& unitCostUpgrade,
                const ZUItemEffect& effect0);

    // A relic of the data index with the row's gear, token, prices and
    // effect (an index past the table reads its last row).
    static ZURelicData FromRow(uint32_t id, int32_t index, int32_t rank, int32_t reinforce, bool isOnDeck);

    // Price of the next reinforce step: cost + upgrade cost x reinforce.
    ZUDouble GetUpgradeCost() const;
    // Everything paid for the relic and its reinforce steps:
    // cost x (reinforce + 1) + upgrade cost x reinforce x (reinforce - 1) / 2.
    ZUDouble GetSaleRefund() const;
    // The effect's value at the current reinforce.
    int32_t GetEffectValue() const { return _effect.ValueAt(_reinforce); }

    // The saved part.
    ZUItem AsItem() const { return static_cast<const ZUItem&>(*this); }
};
