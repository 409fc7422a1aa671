#pragma once
// The server replies the relic collection owns: "buy_relic_slot",
// "buy_relic_dia" and "rev_relic", and the relic keys of the shop ticket
// replies the minion collection receives ("use_ticket_shop",
// "userdata_confirm"). A reply changes state only when the dia
// reconciliation accepted the spending and it carries its keys in range;
// anything else changes nothing.
#include "engine/Json.h"

class ZULambdaAPI;
class ZURelicController;
class ZUReplyRegistry;

class ZURelicReplies {
public:
    using Json = engine::json::Json;
    static void Register(ZUReplyRegistry& replies);
    static void ResponseBuyRelicSlot(ZULambdaAPI& api, const Json& dict);
    // "t_shop_r" (with "rtime_shop_r"): the relic shop takes the server's
    // ticket and redraws; nothing without the key.
    static void TakeRelicTicket(const Json& dict);
    // A refused ticket (result 222) with "rtime_shop_r": no ticket, the
    // server's time; the shop stays.
    static void ResetRelicTicket(const Json& dict);
    static void ResponseBuyRelicDia(ZULambdaAPI& api, const Json& dict);
    static void ResponseRevRelic(ZULambdaAPI& api, const Json& dict);

private:
    static ZURelicController* Relics();
};
