#pragma once
// The shop's screens: the table's row resource (two CellShopPart), the two
// confirmation popups (POPUP_ITEM_PURCHASE, POPUP_RANDOM_BOX_PURCHASE)
// replacing their placeholders, the shop tab's contents (TabShop with its
// five category toggles over the table) and the three buff icons of the
// battle view (speed x2, power x10, speed x5), which follow the shop's
// broadcast.
#include "engine/GameObject.h"
#include "engine/ResourceRegistry.h"

namespace ShopScreens {

inline constexpr const char* CELL_SHOP_RESOURCE = "UI/Common/Cell Shop";

void Register(engine::ResourceRegistry& registry);

// The tab's contents in "Panels/Shop" and the buff icons in "BattleView" of
// the main screen, handed to the scene's shop controller; a missing piece is
// logged and left out.
void BuildInMainScreen(engine::GameObject& mainScreen);

} // namespace ShopScreens
