/*
 * Connects the server's purchase replies to the shop controller. Register binds three reply names
 * to two handlers, and both handlers send the reply through Delivering, which yields a controller
 * and an entry index only if every check passes. A null result ends the handler without a
 * delivery.
 */
#include "economy/ZUShopReplies.h"

#include <spdlog/spdlog.h>

#include <optional>

#include "economy/ZUShopController.h"
#include "server/ZULambdaAPI.h"
#include "server/ZUReplyFields.h"
#include "server/ZUReplyRegistry.h"

namespace {

// The shop and the entry a successful reply names; nothing for a refused or
// broken one.
ZUShopController* Delivering(ZULambdaAPI& api, const ZUShopReplies::Json& dict, int& shopIndex)
{
    // Comes before the field check, so a reply that lacks shop_index has still been through the
    // dia synchronisation.
    if (!api.SynchDia(dict))
        return nullptr;
    const std::optional<int32_t> index = ZUReplyFields::Int(dict, "shop_index");
    if (!index)
        return nullptr;
    ZUShopController* shop = ZUShopController::Find();
    if (!shop) {
        spdlog::error("ZUShopReplies: a shop reply for entry {} without a shop controller", *index);
        return nullptr;
    }
    // Written only on success; on the null returns the caller's -1 stays.
    shopIndex = *index;
    return shop;
}

} // namespace

void ZUShopReplies::Register(ZUReplyRegistry& replies)
{
    replies.Add("purchase_by_dia", &ZUShopReplies::ResponsePurchaseByDia);
    replies.Add("purchase_by_dia_desc", &ZUShopReplies::ResponsePurchaseByDia);
    replies.Add("purchase_by_cash", &ZUShopReplies::ResponsePurchaseByCash);
}

void ZUShopReplies::ResponsePurchaseByDia(ZULambdaAPI& api, const Json& dict)
{
    int shopIndex = -1;
    if (ZUShopController* shop = Delivering(api, dict, shopIndex))
        shop->ResponsePurchaseByDia(shopIndex);
}

void ZUShopReplies::ResponsePurchaseByCash(ZULambdaAPI& api, const Json& dict)
{
    int shopIndex = -1;
    if (ZUShopController* shop = Delivering(api, dict, shopIndex))
        shop->ResponsePurchaseByCash(shopIndex);
}
