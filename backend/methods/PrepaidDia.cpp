/*
 * Pays dia ahead of the client's request for them and later matches that request to the payment.
 * Grant raises the account's count, writes the ledger row and adds a credit; Confirm finds a
 * credit of the claimed amount, settles the request and then uses the credit up. The credit is
 * what links the two calls.
 */
#include "backend/methods/PrepaidDia.h"

#include "backend/AccountStore.h"
#include "backend/DiaCredits.h"
#include "backend/DiaFields.h"
#include "backend/DiaLedger.h"
#include "backend/DiaSettlement.h"
#include "backend/Replies.h"

namespace backend {

void PrepaidDia::Grant(RequestContext& ctx, const std::string& source, int64_t amount)
{
    // A mail batch without dia comes here with 0 and must leave no ledger row or credit.
    if (amount <= 0)
        return;
    Account& account = *ctx.account;
    // The count is raised before the row is filled, so serverDiaAfter shows the new total.
    account.serverDia += amount;
    AccountStore(ctx.db).UpdateDia(account);

    DiaLedgerRow row;
    row.uid = account.uid;
    row.at = ctx.now;
    row.method = ctx.method;
    row.addDia = amount;
    row.result = DiaSettlement::RESULT_OK;
    row.serverDiaAfter = account.serverDia;
    DiaLedger(ctx.db).Write(row);
    DiaCredits(ctx.db, ctx.now).Add(account.uid, source, amount);
}

nlohmann::json PrepaidDia::Confirm(RequestContext& ctx, const std::string& replyMethod, const std::string& source)
{
    return Confirm(ctx, replyMethod, std::vector<std::string>{source});
}

nlohmann::json PrepaidDia::Confirm(RequestContext& ctx, const std::string& replyMethod,
                                   const std::vector<std::string>& sources)
{
    const auto fields = DiaFields::Read(ctx.request);
    if (!fields)
        return Replies::Refused(replyMethod, "bad_request");
    Account& account = *ctx.account;
    DiaCredits credits(ctx.db, ctx.now);
    const int64_t claimed = fields->addDia;
    std::string source;
    // A request that claims nothing looks for no credit but is still settled below.
    if (claimed > 0)
        for (const std::string& candidate : sources)
            if (credits.Has(account.uid, candidate, claimed)) {
                // The source is remembered so that the credit consumed later is the one found
                // here.
                source = candidate;
                break;
            }
    const bool credited = !source.empty();

    // The grant is in the count already: settle the rest of the request as a
    // grant of nothing. Without a credit the claimed grant is refused (and
    // written to the ledger as refused).
    DiaFields settled = *fields;
    // With a credit of 50 and a claim of 50, the settlement sees 0, so the 50 are not counted
    // twice.
    if (credited)
        settled.addDia = 0;
    const DiaOutcome outcome = DiaSettlement(ctx.db, ctx.now).Settle(account, ctx.method, settled, 0, 0);
    nlohmann::json reply = {{"method", replyMethod}, {"result", outcome.result}, {"server_dia", outcome.serverDia}};
    if (!outcome.errorCode.empty())
        reply["error_code"] = outcome.errorCode;
    // Consume comes last in the condition, so a failed settlement leaves the credit for another
    // try. The reply names the amount only if the credit was really used up.
    if (outcome.Succeeded() && credited && credits.Consume(account.uid, source, claimed))
        reply["add_dia"] = claimed;
    return reply;
}

} // namespace backend
