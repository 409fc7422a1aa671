#pragma once
// The shop's purchases, priced from the shared catalogue (data/ShopCatalogue)
// and the account's own purchase counts, never from the client's figure:
// - "purchase_by_dia": an entry of fixed dia price;
// - "purchase_by_dia_desc": an entry whose price rises by the step with each
//   purchase counted here, refused at its maximum;
// - "purchase_by_cash": an app-store order for a cash entry, accepted only
//   while the backend is set to accept store purchases (there is no real
//   store); each order id once. The dia of the entry's products go into the
//   account at once, each leaving a shop credit that the client's later
//   "add_dia" confirms, so a lost confirmation loses nothing.
// A success counts the purchase and answers with the gate key "shop_index".
#include "backend/RequestContext.h"

#include <nlohmann/json.hpp>

namespace backend {

class MethodRegistry;

class ShopMethods {
public:
    static void Register(MethodRegistry& registry, bool acceptStorePurchases);

    static nlohmann::json PurchaseByDia(RequestContext& ctx);
    static nlohmann::json PurchaseByDiaDesc(RequestContext& ctx);
    static nlohmann::json PurchaseByCash(RequestContext& ctx, bool acceptStorePurchases);
};

} // namespace backend
