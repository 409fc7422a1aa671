/*
 * Handles relic tickets, relic purchases and relic revolution. The ticket request is passed to the
 * shared CollectionMethods::UseTicket; the other two check the relic against the game data, take a
 * price from Defs and pay through DiaExchange. Without a relic table those two refuse with
 * "no_data", as the server could not check the request.
 */
#include "backend/methods/RelicShopMethods.h"

#include <algorithm>

#include "backend/GameDataFile.h"
#include "backend/JsonFields.h"
#include "backend/MethodRegistry.h"
#include "backend/Replies.h"
#include "backend/ShopTickets.h"
#include "backend/methods/CollectionMethods.h"
#include "backend/methods/DiaExchange.h"
#include "data/Defs.h"

namespace backend {

namespace {
constexpr int64_t MAX_SHOP_ROW = 99;

// The relic table, or nothing when this backend has none to price from.
const GameDataFile* Relics(const RequestContext& ctx)
{
    // An empty table counts as none, which also keeps the upper bound in RelicIndex from becoming
    // -1.
    return ctx.data && ctx.data->RelicCount() > 0 ? ctx.data : nullptr;
}

std::optional<int32_t> RelicIndex(const RequestContext& ctx, const GameDataFile& data, const char* key)
{
    // With 12 relics the accepted range is 0 to 11, so the index is always within the table and
    // the narrowing below loses nothing.
    const auto index = JsonFields::IntIn(ctx.request, key, 0, data.RelicCount() - 1);
    if (!index)
        return std::nullopt;
    return static_cast<int32_t>(*index);
}
} // namespace

void RelicShopMethods::Register(MethodRegistry& registry)
{
    const std::string fn = MethodRegistry::START_NEW;
    // The request is "use_ticket_r", but its entry carries the name "use_ticket_shop".
    registry.Add(fn, "use_ticket_r", {"use_ticket_shop", MethodAccess::ACCOUNT_ON_DEVICE, UseTicketRelic});
    registry.Add(fn, "buy_relic_dia", {"buy_relic_dia", MethodAccess::ACCOUNT_ON_DEVICE, BuyRelicDia});
    registry.Add(fn, "rev_relic", {"rev_relic", MethodAccess::ACCOUNT_ON_DEVICE, RevRelic});
}

nlohmann::json RelicShopMethods::UseTicketRelic(RequestContext& ctx)
{
    // Pointers to members tell the shared code which Account fields and which ShopTickets function
    // to use, so the ticket logic is not repeated for relics. The object is static because it is
    // the same for every call.
    static const CollectionMethods::TicketShop relic{&Account::ticketsShopR, &Account::shopRRefillEnd,
                                                     &ShopTickets::RemainingRelic, "t_shop_r", "rtime_shop_r"};
    return CollectionMethods::UseTicket(ctx, relic);
}

nlohmann::json RelicShopMethods::BuyRelicDia(RequestContext& ctx)
{
    const GameDataFile* data = Relics(ctx);
    if (!data)
        return Replies::Refused("buy_relic_dia", "no_data");
    const auto row = JsonFields::IntIn(ctx.request, "row", 0, MAX_SHOP_ROW);
    const auto index = RelicIndex(ctx, *data, "rindex");
    if (!row || !index)
        return Replies::Refused("buy_relic_dia", "bad_request");
    const int32_t rank = data->RelicRank(*index);
    // The rank comes from the server's table, so a relic outside the dia ranks is refused before
    // any dia are spent, whatever the client shows.
    if (rank < CollectionMethods::DIA_ENTRY_RANK_MIN || rank > CollectionMethods::DIA_ENTRY_RANK_MAX)
        return Replies::Refused("buy_relic_dia", "not_offered");
    // Capturing by reference is sound because Run calls the function before it returns, while row
    // and index still exist.
    return DiaExchange::Run(ctx, "buy_relic_dia", Defs::COST_RELIC_DIA, 0, [&](nlohmann::json& reply) {
        reply["row"] = *row;
        reply["rindex"] = *index;
    });
}

nlohmann::json RelicShopMethods::RevRelic(RequestContext& ctx)
{
    const GameDataFile* data = Relics(ctx);
    if (!data)
        return Replies::Refused("rev_relic", "no_data");
    const auto index = RelicIndex(ctx, *data, "rev_index");
    // The index is tested first, since CanRevolveRelic needs its value.
    if (!index || !data->CanRevolveRelic(*index))
        return Replies::Refused("rev_relic", "bad_request");
    // The clamp keeps the rank a valid position for the price lookup: a rank of -1 would be priced
    // as 0, and one past the end as the last rank.
    const int32_t rank = std::clamp(data->RelicRank(*index), 0, Defs::MAX_RANK_RELIC - 1);
    const int64_t price = Defs::COST_REVOLUTION_RELIC[static_cast<size_t>(rank)];
    return DiaExchange::Run(ctx, "rev_relic", price, 0, [&](nlohmann::json& reply) { reply["rev_index"] = *index; });
}

} // namespace backend
