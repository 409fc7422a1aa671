/*
 * Sells shop entries for dia or for a store order. Each method first finds the catalogue entry and
 * checks that its cost type is the one the method handles. The two dia methods share one path,
 * priced from the account's purchase count; the cash method records the order id and then grants
 * the entry's dia. Both paths end in DiaExchange, whose callback counts the purchase and fills in
 * the reply.
 */
#include "backend/methods/ShopMethods.h"

#include "backend/DiaCredits.h"
#include "backend/DiaFields.h"
#include "backend/JsonFields.h"
#include "backend/MethodRegistry.h"
#include "backend/Replies.h"
#include "backend/ShopPurchases.h"
#include "backend/methods/DiaExchange.h"
#include "backend/methods/PrepaidDia.h"
#include "data/ShopCatalogue.h"

#include <spdlog/spdlog.h>

#include <string>

namespace backend {

namespace {
constexpr const char* BY_DIA = "purchase_by_dia";
constexpr const char* BY_DIA_DESC = "purchase_by_dia_desc";
constexpr const char* BY_CASH = "purchase_by_cash";

// The entry the request names, when it is paid the way the method pays.
const ShopCatalogueRow* RequestedEntry(const RequestContext& ctx, SHOP_COST_TYPE paidBy)
{
    // The range check also keeps the index small enough for the cast to int32_t below.
    const auto index = JsonFields::IntIn(ctx.request, "shop_index", 0, ShopCatalogue::NUM_ENTRIES - 1);
    if (!index)
        return nullptr;
    const ShopCatalogueRow* row = ShopCatalogue::Find(static_cast<int32_t>(*index));
    // An entry of another cost type is treated like an unknown one, so a cash entry cannot be
    // bought through a dia method.
    return row && row->costType == paidBy ? row : nullptr;
}

nlohmann::json PurchaseForDia(RequestContext& ctx, const char* reply, SHOP_COST_TYPE paidBy)
{
    const ShopCatalogueRow* row = RequestedEntry(ctx, paidBy);
    if (!row)
        return Replies::Refused(reply, "bad_request");
    const std::string& uid = ctx.account->uid;
    ShopPurchases purchases(ctx.db, ctx.now);
    // The price depends on the purchases already counted, so it must be read before Increment:
    // with two earlier purchases, DiaPrice is given 2.
    const int32_t price = ShopCatalogue::DiaPrice(*row, static_cast<int32_t>(purchases.Count(uid, row->index)));
    // A negative price means the entry can no longer be bought, and must not reach DiaExchange as
    // a cost.
    if (price < 0)
        return Replies::Refused(reply, "sold_out");
    return DiaExchange::Run(ctx, reply, price, 0, [&](nlohmann::json& out) {
        purchases.Increment(uid, row->index);
        out["shop_index"] = row->index;
    });
}
} // namespace

void ShopMethods::Register(MethodRegistry& registry, bool acceptStorePurchases)
{
    const std::string fn = MethodRegistry::START_NEW;
    registry.Add(fn, BY_DIA, {BY_DIA, MethodAccess::ACCOUNT_ON_DEVICE, PurchaseByDia});
    registry.Add(fn, BY_DIA_DESC, {BY_DIA_DESC, MethodAccess::ACCOUNT_ON_DEVICE, PurchaseByDiaDesc});
    // The flag is captured by value, since the handler outlives this call.
    registry.Add(fn, BY_CASH, {BY_CASH, MethodAccess::ACCOUNT_ON_DEVICE, [acceptStorePurchases](RequestContext& ctx) {
                                   return PurchaseByCash(ctx, acceptStorePurchases);
                               }});
}

nlohmann::json ShopMethods::PurchaseByDia(RequestContext& ctx)
{
    return PurchaseForDia(ctx, BY_DIA, SHOP_COST_TYPE::DIA);
}

nlohmann::json ShopMethods::PurchaseByDiaDesc(RequestContext& ctx)
{
    return PurchaseForDia(ctx, BY_DIA_DESC, SHOP_COST_TYPE::DIA_DESC);
}

nlohmann::json ShopMethods::PurchaseByCash(RequestContext& ctx, bool acceptStorePurchases)
{
    if (!acceptStorePurchases)
        return Replies::Refused(BY_CASH, "store_closed");
    const ShopCatalogueRow* row = RequestedEntry(ctx, SHOP_COST_TYPE::CASH);
    const auto orderId = JsonFields::Text(ctx.request, "order_id", ShopPurchases::MAX_ORDER_ID_BYTES);
    const auto fields = DiaFields::Read(ctx.request);
    // The store is paid, not the dia count.
    if (!row || !orderId || orderId->empty() || !fields || fields->useDia != 0 || fields->addDia != 0)
        return Replies::Refused(BY_CASH, "bad_request");
    const std::string& uid = ctx.account->uid;
    ShopPurchases purchases(ctx.db, ctx.now);
    // The order id is recorded before anything is granted, so a second request with the same id
    // stops here without a credit.
    if (!purchases.RecordOrder(*orderId, uid, row->index))
        return Replies::Refused(BY_CASH, "replayed_order");
    spdlog::info("backend: store order for shop entry {} credited", row->index);
    // Both amounts are zero because the dia come from the grants inside the callback, one for each
    // dia product of the entry. Products of other types get no grant here.
    return DiaExchange::Run(ctx, BY_CASH, 0, 0, [&](nlohmann::json& out) {
        for (const ShopProductRow& product : row->products)
            if (product.type == SHOP_PRODUCT_TYPE::DIA)
                PrepaidDia::Grant(ctx, DiaCredits::SOURCE_SHOP, product.value);
        purchases.Increment(uid, row->index);
        // Read after the loop, so that the reply carries the balance left by the grants.
        out["server_dia"] = ctx.account->serverDia;
        out["shop_index"] = row->index;
    });
}

} // namespace backend
