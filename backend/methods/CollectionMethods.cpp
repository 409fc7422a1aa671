/*
 * Answers the minion collection's requests. Each paid handler validates its input, settles the
 * price from server records or game data, and passes it to DiaExchange::Run with a callback that
 * adds the reply keys and, where needed, stores the new state. UseTicketMinion only describes its
 * shop to the shared UseTicket, and UserDataConfirm reports ticket state without an exchange.
 * Handlers that need a minion's data refuse when none is loaded.
 */
#include "backend/methods/CollectionMethods.h"

#include <algorithm>
#include <cstdlib>

#include "backend/AccountStore.h"
#include "backend/DiaFields.h"
#include "backend/GameDataFile.h"
#include "backend/JsonFields.h"
#include "backend/MethodRegistry.h"
#include "backend/Replies.h"
#include "backend/ShopTickets.h"
#include "backend/SlotPurchases.h"
#include "backend/methods/DiaExchange.h"
#include "data/Defs.h"
#include "data/ShopRefreshPrice.h"
#include "data/SlotPrice.h"

namespace backend {

namespace {
constexpr const char* TICKET_REPLY = "use_ticket_shop";
constexpr int64_t MAX_SHOP_ROW = 99;
constexpr int64_t RESULT_TICKET_MISMATCH = 222;

// The game's data, or nothing when this backend has none to price from.
const GameDataFile* Data(const RequestContext& ctx)
{
    return ctx.data && ctx.data->IsLoaded() ? ctx.data : nullptr;
}

// A minion row of the data file named by the request key, or nothing.
std::optional<int32_t> MinionIndex(const RequestContext& ctx, const GameDataFile& data, const char* key)
{
    // The upper bound comes from the loaded data, so an accepted index always names an existing
    // row.
    const auto index = JsonFields::IntIn(ctx.request, key, 0, data.MinionCount() - 1);
    if (!index)
        return std::nullopt;
    return static_cast<int32_t>(*index);
}
} // namespace

void CollectionMethods::Register(MethodRegistry& registry)
{
    const std::string fn = MethodRegistry::START_NEW;
    registry.Add(fn, "use_ticket_m", {TICKET_REPLY, MethodAccess::ACCOUNT_ON_DEVICE, UseTicketMinion});
    registry.Add(fn, "rev_minion", {"rev_minion", MethodAccess::ACCOUNT_ON_DEVICE, RevMinion});
    registry.Add(fn, "buy_slot", {"buy_slot", MethodAccess::ACCOUNT_ON_DEVICE, BuySlot});
    registry.Add(fn, "buy_minion_dia", {"buy_minion_dia", MethodAccess::ACCOUNT_ON_DEVICE, BuyMinionDia});
    registry.Add(fn, "userdata_confirm", {"userdata_confirm", MethodAccess::ACCOUNT, UserDataConfirm});
}

nlohmann::json CollectionMethods::UseTicketMinion(RequestContext& ctx)
{
    // Member pointers let UseTicket work on any shop's count and refill time without knowing which
    // shop it is.
    static const TicketShop minion{&Account::ticketsShopM, &Account::shopMRefillEnd, &ShopTickets::RemainingMinion,
                                   "t_shop_m", "rtime_shop_m"};
    return UseTicket(ctx, minion);
}

nlohmann::json CollectionMethods::UseTicket(RequestContext& ctx, const TicketShop& shop)
{
    Account& account = *ctx.account;
    AccountStore accounts(ctx.db);
    // Runs before the ticket is looked at, so one whose recharge has ended counts as held instead
    // of being charged for.
    if (ShopTickets::Refill(account, ctx.now))
        accounts.UpdateShopTickets(account);
    const auto fields = DiaFields::Read(ctx.request);
    if (!fields)
        return Replies::Refused(TICKET_REPLY, "bad_request");
    const int64_t remaining = shop.remaining(account, ctx.now);
    const bool held = account.*shop.count >= 1;
    int64_t price = 0;
    // Zero dia means the client wants to spend a ticket; any other figure is an offer to pay for
    // the redraw.
    if (fields->useDia == 0) {
        // The client believes in a ticket the server does not hold.
        if (!held)
            return {{"method", TICKET_REPLY}, {"result", RESULT_TICKET_MISMATCH}, {shop.remainKey, remaining}};
    } else {
        // Diamonds only stand in for a ticket that is not there.
        if (held)
            return Replies::Refused(TICKET_REPLY, "ticket_held");
        const int64_t expected = ShopRefreshPrice::FromRemaining(static_cast<double>(remaining));
        // With an expected price of 50, offers from 40 to 60 are within the skew, but the minimum
        // price still holds as a floor.
        if (fields->useDia < ShopRefreshPrice::MIN_PRICE || std::llabs(fields->useDia - expected) > TICKET_PRICE_SKEW)
            return Replies::Refused(TICKET_REPLY, "wrong_price");
        // The client's accepted figure is charged, not the expected one, so the price matches the
        // request within the skew.
        price = fields->useDia;
    }
    return DiaExchange::Run(ctx, TICKET_REPLY, price, 0, [&](nlohmann::json& reply) {
        // Ticket and dia redraws end alike: no ticket left and a full recharge counted from now.
        account.*shop.count = 0;
        account.*shop.refillEnd = ctx.now + ShopTickets::REFILL_SECONDS;
        accounts.UpdateShopTickets(account);
        reply[shop.countKey] = account.*shop.count;
        reply[shop.remainKey] = ShopTickets::REFILL_SECONDS;
    });
}

nlohmann::json CollectionMethods::RevMinion(RequestContext& ctx)
{
    const GameDataFile* data = Data(ctx);
    if (!data)
        return Replies::Refused("rev_minion", "no_data");
    const auto index = MinionIndex(ctx, *data, "rev_index");
    if (!index || !data->CanEvolve(*index))
        return Replies::Refused("rev_minion", "bad_request");
    // The clamp keeps the rank inside the price table, so a rank beyond it takes the nearest end's
    // price.
    const int32_t rank = std::clamp(data->MinionRank(*index), 0, Defs::MAX_RANK_MINION - 1);
    const int64_t price = Defs::COST_REVOLUTION[static_cast<size_t>(rank)];
    return DiaExchange::Run(ctx, "rev_minion", price, 0,
                            [&](nlohmann::json& reply) { reply["rev_index"] = *index; });
}

nlohmann::json CollectionMethods::BuySlot(RequestContext& ctx)
{
    // The slot kinds form one consecutive range, so its two ends are enough to check the request.
    const auto slot = JsonFields::IntIn(ctx.request, "slot", SlotPrice::DECK_MINION, SlotPrice::INVEN_RELIC);
    if (!slot)
        return Replies::Refused("buy_slot", "bad_request");
    SlotPurchases purchases(ctx.db);
    const std::string& uid = ctx.account->uid;
    const int64_t bought = purchases.Bought(uid, *slot);
    // The number already bought selects the next price: with none bought it is the first level's.
    // No price means nothing is left to buy.
    const auto price = SlotPrice::Next(static_cast<int32_t>(*slot), static_cast<int32_t>(bought));
    if (!price)
        return Replies::Refused("buy_slot", "last_level");
    return DiaExchange::Run(ctx, "buy_slot", *price, 0, [&](nlohmann::json& reply) {
        // The count rises inside the exchange, so a refused payment leaves the level and its next
        // price as they were.
        purchases.SetBought(uid, *slot, bought + 1);
        reply["slot"] = *slot;
    });
}

nlohmann::json CollectionMethods::BuyMinionDia(RequestContext& ctx)
{
    const GameDataFile* data = Data(ctx);
    if (!data)
        return Replies::Refused("buy_minion_dia", "no_data");
    // The row plays no part in the price; it is only checked and echoed in the reply.
    const auto row = JsonFields::IntIn(ctx.request, "row", 0, MAX_SHOP_ROW);
    const auto index = MinionIndex(ctx, *data, "mindex");
    if (!row || !index)
        return Replies::Refused("buy_minion_dia", "bad_request");
    const int32_t rank = data->MinionRank(*index);
    // Only ranks 4 and 5 are sold here, both at the same flat price.
    if (rank < DIA_ENTRY_RANK_MIN || rank > DIA_ENTRY_RANK_MAX)
        return Replies::Refused("buy_minion_dia", "not_offered");
    return DiaExchange::Run(ctx, "buy_minion_dia", Defs::COST_MINION_DIA, 0, [&](nlohmann::json& reply) {
        reply["row"] = *row;
        reply["mindex"] = *index;
    });
}

nlohmann::json CollectionMethods::UserDataConfirm(RequestContext& ctx)
{
    Account& account = *ctx.account;
    // Refilled and stored first, so the counts and times in the reply agree with the record.
    if (ShopTickets::Refill(account, ctx.now))
        AccountStore(ctx.db).UpdateShopTickets(account);
    return {{"method", "userdata_confirm"},
            {"result", 1},
            {"t_shop_m", account.ticketsShopM},
            {"rtime_shop_m", ShopTickets::RemainingMinion(account, ctx.now)},
            {"t_shop_r", account.ticketsShopR},
            {"rtime_shop_r", ShopTickets::RemainingRelic(account, ctx.now)}};
}

} // namespace backend
