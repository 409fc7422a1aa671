/*
 * Resolves a transfer code to its record or to an error code, and charges failures to the asking
 * client. Find looks the code up first, because only the record can show that the caller is its
 * holder, whom the cap does not stop. CountFailure lets a caller charge a failure it discovers
 * later under the same holder rule. Both end in RecordAndSlow, which may set ctx.replyDelay.
 */
#include "backend/methods/TransferLookup.h"

#include "backend/AccountSecrets.h"
#include "backend/AccountStore.h"
#include "backend/JsonFields.h"
#include "backend/Sha256.h"
#include "backend/methods/TransferAttemptLimit.h"

namespace backend {

bool TransferLookup::FromHolder(RequestContext& ctx, const CodeRecord& record)
{
    if (ctx.presentedSecret.empty())
        return false;
    // The loading device is tried first because the record already carries its hash; the owner's
    // account is read only when that does not match.
    if (record.pendingRequester && AccountSecrets::Matches(*record.pendingRequester, ctx.presentedSecret))
        return true;
    const auto owner = AccountStore(ctx.db).Find(record.uid);
    return owner && AccountSecrets::Matches(owner->secretHash, ctx.presentedSecret);
}

bool TransferLookup::FromLoadingDevice(const RequestContext& ctx, const CodeRecord& record)
{
    return record.pendingRequester && AccountSecrets::Matches(*record.pendingRequester, ctx.presentedSecret);
}

std::optional<std::string> TransferLookup::CallerAccount(RequestContext& ctx)
{
    // The size bound comes before hashing, so an oversized secret costs neither a hash nor a
    // query.
    if (ctx.presentedSecret.empty() || ctx.presentedSecret.size() > AccountSecrets::MAX_SECRET_BYTES)
        return std::nullopt;
    const auto uid = AccountStore(ctx.db).FindUidBySecretHash(Sha256::Hex(ctx.presentedSecret));
    if (!uid)
        return std::nullopt;
    return TransferAttemptLimit::AccountClient(*uid);
}

namespace {
void RecordAndSlow(RequestContext& ctx, const std::string& client)
{
    TransferAttemptLimit limit(ctx.db, ctx.now);
    // Recorded before the check, so a failure counts itself: the 200th in the window is already
    // delayed.
    limit.RecordFailure(client);
    if (limit.SlowingDown())
        ctx.replyDelay = TransferAttemptLimit::SLOWDOWN_DELAY;
}
} // namespace

void TransferLookup::CountFailure(RequestContext& ctx, const std::string& client, const CodeRecord& record)
{
    if (!FromHolder(ctx, record))
        RecordAndSlow(ctx, client);
}

LookupOutcome TransferLookup::Find(RequestContext& ctx, const std::string& client, std::optional<CodeKind> kind)
{
    // Returns before any counting, so a request without a usable code uses up no attempt.
    const auto code = JsonFields::Text(ctx.request, "code", MAX_CODE_BYTES);
    if (!code)
        return {std::nullopt, "bad_request"};

    LookupOutcome out;
    out.record = TransferCodes(ctx.db, ctx.now).Find(*code);
    // Failures never lock the holder out of its own code; a client at its
    // own cap is refused alike whether the code exists or not.
    const bool holder = out.record && FromHolder(ctx, *out.record);
    if (!holder && TransferAttemptLimit(ctx.db, ctx.now).Exhausted(client))
        return {std::nullopt, "too_many_attempts"};
    // A code of the wrong kind is answered as if it did not exist, before its used or expired
    // state could show. Expiry includes the second expiresAt itself.
    if (!out.record || (kind && out.record->kind != *kind))
        out.errorCode = "not_exist_code";
    else if (out.record->usedAt)
        out.errorCode = "code_used";
    else if (ctx.now >= out.record->expiresAt)
        out.errorCode = "code_expired";
    if (!out.errorCode.empty()) {
        // The record goes, so an outcome never carries both a record and an error; `holder` was
        // worked out earlier and stays valid.
        out.record.reset();
        if (!holder)
            RecordAndSlow(ctx, client);
    }
    return out;
}

nlohmann::json TransferLookup::Failure(const std::string& replyMethod, const std::string& errorCode)
{
    return {{"method", replyMethod}, {"result", 0}, {"errorCode", errorCode}};
}

} // namespace backend
