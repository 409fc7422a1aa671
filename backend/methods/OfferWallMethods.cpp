/*
 * Reports and spends the offer-wall balance of the calling account. Both handlers go through
 * OfferWallBalances; a successful spend also writes a DiaLedger row, but leaves the account's own
 * dia count alone.
 */
#include "backend/methods/OfferWallMethods.h"

#include <string>

#include "backend/DiaLedger.h"
#include "backend/JsonFields.h"
#include "backend/MethodRegistry.h"
#include "backend/Replies.h"
#include "backend/methods/OfferWallBalances.h"

namespace backend {

void OfferWallMethods::Register(MethodRegistry& registry)
{
    const std::string fn = MethodRegistry::START_NEW;
    registry.Add(fn, "offerwall_balance", {"offerwall_balance", MethodAccess::ACCOUNT, HandleBalance});
    registry.Add(fn, "offerwall_spend", {"offerwall_spend", MethodAccess::ACCOUNT, HandleSpend});
}

nlohmann::json OfferWallMethods::HandleBalance(RequestContext& ctx)
{
    const int64_t balance = OfferWallBalances(ctx.db).Get(ctx.account->uid);
    return {{"method", "offerwall_balance"}, {"result", 1}, {"currency", "dia"}, {"balance", balance}};
}

nlohmann::json OfferWallMethods::HandleSpend(RequestContext& ctx)
{
    // The lower bound of 1 keeps out zero and negative spends before the balance is touched.
    const auto amount = JsonFields::IntIn(ctx.request, "amount", 1, MAX_SPEND);
    if (!amount)
        return Replies::Refused("offerwall_spend", "wrong_amount");
    OfferWallBalances balances(ctx.db);
    // The ledger row is written only after the balance has been reduced, so a refused spend leaves
    // no row.
    if (!balances.Spend(ctx.account->uid, *amount))
        return Replies::Refused("offerwall_spend", "not_enough");

    DiaLedgerRow row;
    row.uid = ctx.account->uid;
    row.at = ctx.now;
    row.method = "offerwall_spend";
    // A spend of 250 is written as ":tj250".
    row.diaTrace = ":tj" + std::to_string(*amount);
    row.result = 1;
    // The count is recorded unchanged, because this request does not add the dia to it.
    row.serverDiaAfter = ctx.account->serverDia;
    DiaLedger(ctx.db).Write(row);
    return {{"method", "offerwall_spend"},
            {"result", 1},
            {"spent", *amount},
            {"balance", balances.Get(ctx.account->uid)}};
}

} // namespace backend
