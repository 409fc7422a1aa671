/*
 * Composes the shop's wording from localized strings whose keys are built from the entry's index.
 * Name adds a coloured suffix for counted buffs, Description inserts the current gold amount where
 * an entry gives gold, and Tip picks a special key or falls back to the description's key. Nothing
 * is cached, so callers ask again when a counter or the gold changes.
 */
#include "economy/screens/ShopTexts.h"

#include "data/ShopCatalogue.h"
#include "data/ZUDataManager.h"
#include "economy/ZUShopController.h"
#include "engine/Text.h"

namespace ShopTexts {

namespace {

std::string Localized(const std::string& key) { return ZUDataManager::Instance().GetLocalizedString(key); }

} // namespace

std::string Name(int shopIndex, int numBought)
{
    const std::string name = Localized("shop" + std::to_string(shopIndex));
    if (numBought <= 0)
        return name;
    switch (static_cast<SHOP_INDEX>(shopIndex)) {
    case SHOP_INDEX::BUFF_MEDAL:
    case SHOP_INDEX::BUFF_DUNGEON_MATERIAL:
        // Ten per cent for each purchase: 3 bought gives "+30%".
        return engine::text::format("{0} <color=#851111FF>+{1}%</color>", name, std::to_string(10 * numBought));
    case SHOP_INDEX::BUFF_DUNGEON_TICKET:
        return engine::text::format("{0} <color=#851111FF>+{1}</color>", name, std::to_string(numBought));
    case SHOP_INDEX::BUFF_STAGE_SKIP:
        // Two per cent for each purchase and no plus sign: 3 bought gives "6%".
        return engine::text::format("{0} <color=#851111FF>{1}%</color>", name, std::to_string(2 * numBought));
    default:
        return name;
    }
}

std::string Description(int shopIndex)
{
    const std::string desc = Localized("shopDesc" + std::to_string(shopIndex));
    // For these two entries the localized text is itself the format pattern, and the gold amount
    // fills its placeholder.
    if (shopIndex == static_cast<int>(SHOP_INDEX::GET_GOLD_FROM_ADS) ||
        shopIndex == static_cast<int>(SHOP_INDEX::GET_GOLD_FROM_DIA))
        return engine::text::format(desc, ZUShopController::GoldOfEntry(shopIndex).GetStringNum());
    return desc;
}

std::string Tip(int shopIndex)
{
    if (shopIndex == static_cast<int>(SHOP_INDEX::GET_GOLD_FROM_ADS))
        return Localized("uiDescGetGoldAds");
    if (shopIndex == static_cast<int>(SHOP_INDEX::GET_GOLD_FROM_DIA))
        return Localized("uiDescGetGoldDia");
    return Localized("shopDesc" + std::to_string(shopIndex));
}

} // namespace ShopTexts
