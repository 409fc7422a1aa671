// Requests of the shop. Their replies belong to the shop (economy/ZUShopReplies).
#include "server/ZULambdaAPI.h"

namespace {

// Serializes compactly and replaces invalid UTF-8 instead of throwing, so an order id with a bad
// byte still yields a request.
std::string Dumped(const ZULambdaAPI::Json& req)
{
    return req.dump(-1, ' ', false, ZULambdaAPI::Json::error_handler_t::replace);
}

} // namespace

bool ZULambdaAPI::CallPurchaseByDia(int diaCost, int shopIndex)
{
    Json req = NewRequest("purchase_by_dia");
    PreProcessForDia(req, diaCost, 0);
    req["shop_index"] = shopIndex;
    return CallLambda(AWS_FUNC_START, Dumped(req));
}

bool ZULambdaAPI::CallPurchaseByDiaDesc(int diaCost, int shopIndex)
{
    // Differs from CallPurchaseByDia only in this method name.
    Json req = NewRequest("purchase_by_dia_desc");
    PreProcessForDia(req, diaCost, 0);
    req["shop_index"] = shopIndex;
    return CallLambda(AWS_FUNC_START, Dumped(req));
}

bool ZULambdaAPI::CallPurchaseByCash(int shopIndex, const std::string& orderId)
{
    Json req = NewRequest("purchase_by_cash");
    // Paid with cash, so the dia cost is 0.
    PreProcessForDia(req, 0, 0);
    req["shop_index"] = shopIndex;
    req["order_id"] = orderId;
    // Goes through QueueLambda, unlike the dia purchases, which use CallLambda.
    return QueueLambda(AWS_FUNC_START, Dumped(req));
}
