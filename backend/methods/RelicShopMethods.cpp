#include "backend/methods/RelicShopMethods.h"

#include "backend/AccountStore.h"
#include "backend/DiaFields.h"
#include "backend/JsonFields.h"
#include "backend/MethodRegistry.h"
#include "backend/Replies.h"
#include "backend/ShopTickets.h"
#include "backend/methods/DiaExchange.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace backend {

namespace {
constexpr const char* TICKET_REPLY = "use_ticket_shop";
constexpr int64_t MAX_SHOP_ROW = 99;
constexpr std::array<int64_t, 8> REVOLUTION_PRICES = {50, 100, 200, 500, 1000, 1500, 2500, 4000};
constexpr int32_t MIN_DIA_ENTRY_RANK = 4;
constexpr int32_t MAX_DIA_ENTRY_RANK = 5;

using Rules = std::shared_ptr<const RelicRules>;

nlohmann::json UseTicket(RequestContext& ctx)
{
    const auto fields = DiaFields::Read(ctx.request);
    if (!fields)
        return Replies::Refused(TICKET_REPLY, "bad_request");
    Account& account = *ctx.account;
    if (ShopTickets::Refill(account, ctx.now))
        AccountStore(ctx.db).UpdateShopTickets(account);
    const int64_t remain = ShopTickets::RemainingRelic(account, ctx.now);
    const bool holdsTicket = account.ticketsShopR >= 1;

    if (fields->useDia == 0) {
        if (!holdsTicket)
            return {{"method", TICKET_REPLY}, {"result", RelicShopMethods::RESULT_TICKET_REFUSED},
                    {"rtime_shop_r", remain}};
        return DiaExchange::Run(ctx, TICKET_REPLY, 0, 0, [&](nlohmann::json& reply) {
            account.ticketsShopR = 0;
            account.shopRRefillEnd = ctx.now + ShopTickets::REFILL_SECONDS;
            AccountStore(ctx.db).UpdateShopTickets(account);
            reply["t_shop_r"] = account.ticketsShopR;
            reply["rtime_shop_r"] = ShopTickets::REFILL_SECONDS;
        });
    }
    // A diamond refresh while a ticket is held would pay for what is free.
    if (holdsTicket)
        return Replies::Refused(TICKET_REPLY, "ticket_held");
    const int64_t lo = RelicShopMethods::RefreshPrice(std::max<int64_t>(0, remain - RelicShopMethods::REFRESH_SLACK_SECONDS));
    const int64_t hi = RelicShopMethods::RefreshPrice(remain + RelicShopMethods::REFRESH_SLACK_SECONDS);
    if (fields->useDia < lo || fields->useDia > hi)
        return Replies::Refused(TICKET_REPLY, "bad_price");
    return DiaExchange::Run(ctx, TICKET_REPLY, fields->useDia, 0, [&](nlohmann::json& reply) {
        reply["t_shop_r"] = account.ticketsShopR;
        reply["rtime_shop_r"] = remain;
    });
}

nlohmann::json BuyRelicDia(const Rules& rules, RequestContext& ctx)
{
    constexpr const char* reply = "buy_relic_dia";
    const auto row = JsonFields::IntIn(ctx.request, "row", 0, MAX_SHOP_ROW);
    const auto index = JsonFields::Int(ctx.request, "rindex");
    const auto rank = rules && index ? rules->Rank(*index) : std::nullopt;
    if (!row || !rank || *rank < MIN_DIA_ENTRY_RANK || *rank > MAX_DIA_ENTRY_RANK)
        return Replies::Refused(reply, "bad_request");
    return DiaExchange::Run(ctx, reply, RelicShopMethods::PRICE_DIA_ENTRY, 0, [&](nlohmann::json& out) {
        out["row"] = *row;
        out["rindex"] = *index;
    });
}

nlohmann::json RevRelic(const Rules& rules, RequestContext& ctx)
{
    constexpr const char* reply = "rev_relic";
    const auto index = JsonFields::Int(ctx.request, "rev_index");
    const auto rank = rules && index ? rules->Rank(*index) : std::nullopt;
    if (!rank || !rules->CanRevolve(*index))
        return Replies::Refused(reply, "bad_request");
    return DiaExchange::Run(ctx, reply, RelicShopMethods::RevolutionPrice(*rank), 0,
                            [&](nlohmann::json& out) { out["rev_index"] = *index; });
}
} // namespace

int64_t RelicShopMethods::RefreshPrice(int64_t remainSeconds)
{
    // Single precision, as the game computes it, so both ends agree.
    const float tenths = std::nearbyint(static_cast<float>(std::max<int64_t>(0, remainSeconds)) / 3600.0f * 10.0f);
    return std::max<int64_t>(REFRESH_MIN, std::min<int64_t>(REFRESH_MAX, static_cast<int64_t>(100.0f * (tenths * 0.1f))));
}

int64_t RelicShopMethods::RevolutionPrice(int32_t rank)
{
    return REVOLUTION_PRICES[static_cast<size_t>(std::clamp<int32_t>(rank, 0, REVOLUTION_PRICES.size() - 1))];
}

void RelicShopMethods::Register(MethodRegistry& registry, std::shared_ptr<const RelicRules> rules)
{
    const std::string fn = MethodRegistry::START_NEW;
    registry.Add(fn, "use_ticket_r", {TICKET_REPLY, MethodAccess::ACCOUNT_ON_DEVICE, UseTicket});
    registry.Add(fn, "buy_relic_dia", {"buy_relic_dia", MethodAccess::ACCOUNT_ON_DEVICE,
                                       [rules](RequestContext& ctx) { return BuyRelicDia(rules, ctx); }});
    registry.Add(fn, "rev_relic", {"rev_relic", MethodAccess::ACCOUNT_ON_DEVICE,
                                   [rules](RequestContext& ctx) { return RevRelic(rules, ctx); }});
}

} // namespace backend
