#pragma once
// The replies the shop owns. The dia are reconciled first; only a reply that
// carries the gate key "shop_index" (the server took the dia, or credited
// the store order) delivers the entry.
// - "purchase_by_dia", "purchase_by_dia_desc": ResponsePurchaseByDia;
// - "purchase_by_cash": ResponsePurchaseByCash.
#include "engine/Json.h"

class ZULambdaAPI;
class ZUReplyRegistry;

class ZUShopReplies {
public:
    using Json = engine::json::Json;

    static void Register(ZUReplyRegistry& replies);
    static void ResponsePurchaseByDia(ZULambdaAPI& api, const Json& dict);
    static void ResponsePurchaseByCash(ZULambdaAPI& api, const Json& dict);
};
