#pragma once
// The screens of the minion collection's confirmations and capacities: the
// resources of the slot purchase, sale and withdrawal popups (replacing
// their placeholders), and the counter and plus widgets the tab screens
// place next to their lists.
#include "engine/GameObject.h"
#include "engine/ResourceRegistry.h"
#include "state/LocalUserEnums.h"

class LocalLevelTicket;
class SlotBuyF;

namespace CollectionScreens {

void Register(engine::ResourceRegistry& registry);

// "Count" text of `subToken` at `position` (units from the parent's centre).
LocalLevelTicket& BuildCapacityCounter(engine::GameObject& parent, SUB_TOKEN subToken, engine::Vec2 position);
// "BtnPlus" of `subToken` beside it.
SlotBuyF& BuildSlotPlus(engine::GameObject& parent, SUB_TOKEN subToken, engine::Vec2 position);

} // namespace CollectionScreens
