#pragma once
// The minion collection's dia requests, each priced by the backend from its
// own records and the game's data file, never from the client's figure:
//   "use_ticket_m"  the minion shop redraw: free with the ticket the server
//                   holds (222 when it holds none), else the refresh price of
//                   the server's remaining recharge time (one 10-dia step of
//                   clock skew allowed); the ticket's hour restarts.
//   "rev_minion"    COST_REVOLUTION of the rank of "rev_index", a minion
//                   that can evolve.
//   "buy_slot"      the next level's price from the account's own count of
//                   bought levels; refused at the last level.
//   "buy_minion_dia" 5000 for "mindex", a minion of the shop's dia ranks.
//   "userdata_confirm" the two shop tickets' states (no dia).
// A refusal or a short payment carries no gate key.
#include <cstdint>
#include <nlohmann/json.hpp>

#include "backend/Account.h"
#include "backend/RequestContext.h"

namespace backend {

class MethodRegistry;

class CollectionMethods {
public:
    // Ranks of the shop's dia entry.
    static constexpr int32_t DIA_ENTRY_RANK_MIN = 4;
    static constexpr int32_t DIA_ENTRY_RANK_MAX = 5;
    static constexpr int64_t TICKET_PRICE_SKEW = 10;

    // One shop's refresh ticket on the account, and its reply keys.
    struct TicketShop {
        int64_t Account::*count;
        int64_t Account::*refillEnd;
        int64_t (*remaining)(const Account& account, int64_t now);
        const char* countKey;
        const char* remainKey;
    };

    static void Register(MethodRegistry& registry);
    // A shop redraw with the ticket or for dia, as "use_ticket_m" describes.
    static nlohmann::json UseTicket(RequestContext& ctx, const TicketShop& shop);

    static nlohmann::json UseTicketMinion(RequestContext& ctx);
    static nlohmann::json RevMinion(RequestContext& ctx);
    static nlohmann::json BuySlot(RequestContext& ctx);
    static nlohmann::json BuyMinionDia(RequestContext& ctx);
    static nlohmann::json UserDataConfirm(RequestContext& ctx);
};

} // namespace backend
