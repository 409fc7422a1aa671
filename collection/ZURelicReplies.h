#pragma once
// The server replies the relic collection owns: "buy_relic_slot". The reply
// opens the slot only when the dia reconciliation accepted the spending and
// the reply names a gear slot; anything else changes nothing.
#include "engine/Json.h"

class ZULambdaAPI;
class ZUReplyRegistry;

class ZURelicReplies {
public:
    using Json = engine::json::Json;

    static void Register(ZUReplyRegistry& replies);
    static void ResponseBuyRelicSlot(ZULambdaAPI& api, const Json& dict);
};
