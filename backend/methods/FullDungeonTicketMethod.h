#pragma once
// "full_dungeon_ticket": a full set of dungeon tickets. Its price is the
// ticket cap times 20 dia, the cap being 1 + the dungeon-ticket buffs this
// account bought in the shop (at most 5), as the server's own purchase
// records say, not the client.
#include "backend/RequestContext.h"

#include <cstdint>
#include <nlohmann/json.hpp>

namespace backend {

class FullDungeonTicketMethod {
public:
    static constexpr int64_t SHOP_INDEX_DUNGEON_TICKET = 7;
    static constexpr int64_t MAX_TICKET_BUFFS = 5;
    static constexpr int64_t DIA_PER_TICKET = 20;

    // The price for an account with `ticketBuffs` purchases (clamped to 0..5).
    static int64_t Price(int64_t ticketBuffs);
    static nlohmann::json Handle(RequestContext& ctx);
};

} // namespace backend
