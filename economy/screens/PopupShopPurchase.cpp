/*
 * Shows one shop entry for confirmation, taking the shop index and the price from the object's
 * PanelParam, and ties the buy button to the action passed in. The base class fills every field
 * itself and leaves only the description to its two subclasses, through the virtual Description.
 */
#include "economy/screens/PopupShopPurchase.h"

#include <string>

#include "data/ZUDataManager.h"
#include "economy/screens/ShopTexts.h"
#include "engine/GameObject.h"
#include "shell/PanelParam.h"
#include "shell/main/ZUSpriteProvider.h"

void PopupShopPurchase::GoActive()
{
    if (engine::Button* buy = _btnBuy.get())
        buy->on_click.remove_all();
}

void PopupShopPurchase::GoActive(PopupAction action)
{
    const PanelParam* param = game_object().get<PanelParam>();
    if (!param)
        return;
    _isStarted = true;
    const int shopIndex = param->GetParamIndex();
    const uint32_t price = param->GetParam();
    if (engine::Text* name = _tItemName.get())
        name->set_text(ZUDataManager::Instance().GetLocalizedString("shop" + std::to_string(shopIndex)));
    if (engine::Text* cost = _tItemCost.get())
        cost->set_text(std::to_string(price));
    if (engine::Text* desc = _tItemDesc.get())
        desc->set_text(Description(shopIndex));
    // An index outside the icon list, or a missing provider, leaves the image's present sprite in
    // place.
    if (engine::Image* img = _imgItem.get())
        if (const ZUSpriteProvider* icons = ZUSpriteProvider::Find();
            icons && shopIndex >= 0 && shopIndex < static_cast<int>(icons->_iconShop.size()))
            img->set_sprite(icons->_iconShop[static_cast<size_t>(shopIndex)]);
    if (engine::Button* buy = _btnBuy.get()) {
        // Listeners add up, so without this one click would also run the purchase of an earlier
        // show.
        buy->on_click.remove_all();
        buy->on_click.add(std::move(action));
    }
}

std::string PopupItemPurchase::Description(int shopIndex) const { return ShopTexts::Description(shopIndex); }

std::string PopupRandomBoxPurchase::Description(int shopIndex) const
{
    return ZUDataManager::Instance().GetLocalizedString("shopDesc" + std::to_string(shopIndex));
}
