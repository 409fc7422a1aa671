#pragma once
// The server replies of the minion shop, revolution and capacity levels.
// A diamond spending changes local state only when the dia reconciliation
// accepts it and the reply carries its keys; otherwise it is logged (the
// reconciliation shows its own notice) and nothing changes.
#include "engine/Json.h"

class ZULambdaAPI;
class ZUReplyRegistry;

class ZUCollectionReplies {
public:
    using Json = engine::json::Json;

    static void Register(ZUReplyRegistry& replies);

    // "use_ticket_shop": 222 takes the server's ticket state (no redraw) and
    // shows SERVER_SYNC; an accepted use sets the ticket and redraws.
    static void ResponseUseTicketShop(ZULambdaAPI& api, const Json& dict);
    // "userdata_confirm": the server's minion ticket state with a redraw.
    static void ResponseConfirmUserData(ZULambdaAPI& api, const Json& dict);
    static void ResponseBuyMinionDia(ZULambdaAPI& api, const Json& dict);
    static void ResponseRevMinion(ZULambdaAPI& api, const Json& dict);
    // Raises the capacity named by "slot" while below its last level, saves
    // and closes the purchase popup.
    static void ResponseBuySlot(ZULambdaAPI& api, const Json& dict);
};
