#pragma once
// The server replies the minion roster owns: "sell_minion" and
// "withdraw_medal". Each finds the scene's deck controller and hands it the
// reply's values; without one the reply is logged and dropped.
#include "engine/Json.h"

class ZULambdaAPI;
class ZUReplyRegistry;

class ZUDeckReplies {
public:
    using Json = engine::json::Json;

    static void Register(ZUReplyRegistry& replies);

    // "result" 1 with "mid", "sell_for_medals" and "used_medals": the sale is
    // completed with those values; anything else shows the server-error
    // popup and changes nothing.
    static void ResponseSellMinion(ZULambdaAPI& api, const Json& dict);
    // Only when the dia reconciliation accepts the spending and the reply
    // names the minion.
    static void ResponseWithdrawMedal(ZULambdaAPI& api, const Json& dict);
};
