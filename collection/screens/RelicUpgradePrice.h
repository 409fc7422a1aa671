#pragma once
// The upgrade price of an owned relic on its price button: "uiMaxLevel" at
// the reinforce cap, else the next step's price in the relic's token,
// greyed when the player holds less (the shop row and the detail panel).
#include "collection/ZURelicData.h"
#include "collection/screens/ButtonRelic.h"

namespace RelicUpgradePrice {

void Show(ButtonRelic& button, const ZURelicData& relic);

} // namespace RelicUpgradePrice
