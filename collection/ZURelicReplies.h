#pragma once
// The server replies the relic collection owns: "buy_relic_slot", the relic
// shop's "use_ticket_shop" (the relic keys) and "buy_relic_dia", and
// "rev_relic". A reply changes state only when the dia reconciliation
// accepted the spending and it carries its keys in range; anything else
// changes nothing. A ticket refused by the server (result 222) takes the
// server's ticket state and shows SERVER_SYNC.
#include "engine/Json.h"

class ZULambdaAPI;
class ZURelicController;
class ZUReplyRegistry;

class ZURelicReplies {
public:
    using Json = engine::json::Json;
    static constexpr int RESULT_TICKET_REFUSED = 222;

    static void Register(ZUReplyRegistry& replies);
    static void ResponseBuyRelicSlot(ZULambdaAPI& api, const Json& dict);
    static void ResponseUseTicketShop(ZULambdaAPI& api, const Json& dict);
    static void ResponseBuyRelicDia(ZULambdaAPI& api, const Json& dict);
    static void ResponseRevRelic(ZULambdaAPI& api, const Json& dict);

private:
    static ZURelicController* Relics();
};
