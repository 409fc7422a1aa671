/*
 * Settles one priced dia request and shapes its reply. Run hands the parsed fields, price and
 * grant to DiaSettlement, copies the outcome into the reply, then lets the caller's callback add
 * its own keys to that same object.
 */
#include "backend/methods/DiaExchange.h"

#include "backend/DiaFields.h"
#include "backend/DiaSettlement.h"
#include "backend/Replies.h"

namespace backend {

nlohmann::json DiaExchange::Run(RequestContext& ctx, const std::string& replyMethod, int64_t price, int64_t grant,
                                const Apply& onSuccess)
{
    const auto fields = DiaFields::Read(ctx.request);
    if (!fields)
        return Replies::Refused(replyMethod, "bad_request");
    const DiaOutcome outcome = DiaSettlement(ctx.db, ctx.now).Settle(*ctx.account, ctx.method, *fields, price, grant);
    nlohmann::json reply = {{"method", replyMethod}, {"result", outcome.result}, {"server_dia", outcome.serverDia}};
    if (!outcome.errorCode.empty())
        reply["error_code"] = outcome.errorCode;
    // An empty onSuccess is tested for because calling an empty std::function throws.
    if (outcome.Succeeded() && onSuccess)
        onSuccess(reply);
    return reply;
}

} // namespace backend
