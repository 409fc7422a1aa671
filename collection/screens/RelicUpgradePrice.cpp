/*
 * Chooses between the maximum and the next price from the relic's reinforce.
 */
#include "collection/screens/RelicUpgradePrice.h"

#include "data/Defs.h"
#include "state/ZULocalUser.h"

namespace RelicUpgradePrice {

void Show(ButtonRelic& button, const ZURelicData& relic)
{
    // At 19, 20 is within the cap and a price shows; at 20, 21 exceeds it.
    if (relic._reinforce + 1 > Defs::MAX_REINFORCE_RELIC) {
        button.ResetMax();
        return;
    }
    const ZUDouble price = relic.GetUpgradeCost();
    button.Reset(ZULocalUser::Instance().IsFullToken(relic._token, price), relic._token, price);
}

} // namespace RelicUpgradePrice
