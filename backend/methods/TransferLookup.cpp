#include "backend/methods/TransferLookup.h"

#include "backend/JsonFields.h"
#include "backend/methods/TransferAttemptLimit.h"

namespace backend {

LookupOutcome TransferLookup::Find(RequestContext& ctx, const std::string& client, std::optional<CodeKind> kind)
{
    TransferAttemptLimit limit(ctx.db, ctx.now);
    if (limit.Exhausted(client))
        return {std::nullopt, "too_many_attempts"};
    const auto code = JsonFields::Text(ctx.request, "code", MAX_CODE_BYTES);
    if (!code)
        return {std::nullopt, "bad_request"};

    LookupOutcome out;
    out.record = TransferCodes(ctx.db, ctx.now).Find(*code);
    if (!out.record || (kind && out.record->kind != *kind))
        out.errorCode = "not_exist_code";
    else if (out.record->usedAt)
        out.errorCode = "code_used";
    else if (ctx.now >= out.record->expiresAt)
        out.errorCode = "code_expired";
    if (!out.errorCode.empty()) {
        out.record.reset();
        limit.RecordFailure(client);
    }
    return out;
}

nlohmann::json TransferLookup::Failure(const std::string& replyMethod, const std::string& errorCode)
{
    return {{"method", replyMethod}, {"result", 0}, {"errorCode", errorCode}};
}

} // namespace backend
