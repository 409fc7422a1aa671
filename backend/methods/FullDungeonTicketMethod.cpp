/*
 * Prices the ticket set from the purchases counted in ShopPurchases, then pays through
 * DiaExchange.
 */
#include "backend/methods/FullDungeonTicketMethod.h"

#include "backend/ShopPurchases.h"
#include "backend/methods/DiaExchange.h"

#include <algorithm>

namespace backend {

namespace {
constexpr const char* REPLY = "full_dungeon_ticket";
}

int64_t FullDungeonTicketMethod::Price(int64_t ticketBuffs)
{
    // No purchase gives 1 * 20 = 20 dia, two give 60, and nine are clamped to 5 and give 120.
    return (std::clamp<int64_t>(ticketBuffs, 0, MAX_TICKET_BUFFS) + 1) * DIA_PER_TICKET;
}

nlohmann::json FullDungeonTicketMethod::Handle(RequestContext& ctx)
{
    const int64_t buffs = ShopPurchases(ctx.db, ctx.now).Count(ctx.account->uid, SHOP_INDEX_DUNGEON_TICKET);
    return DiaExchange::Run(ctx, REPLY, Price(buffs), 0, [](nlohmann::json& reply) { reply[REPLY] = true; });
}

} // namespace backend
