#include "backend/methods/LoadUsedMethod.h"

#include "backend/AccountSecrets.h"
#include "backend/Database.h"
#include "backend/TransferCodes.h"
#include "backend/methods/TransferLookup.h"

namespace backend {

nlohmann::json LoadUsedMethod::Handle(RequestContext& ctx)
{
    constexpr const char* REPLY = "load_used";
    // The new secret goes only to the device that ran "load": a caller
    // without an account's secret cannot be that device.
    const auto client = TransferLookup::CallerAccount(ctx);
    if (!client)
        return TransferLookup::Failure(REPLY, "not_loaded");
    const LookupOutcome found = TransferLookup::Find(ctx, *client, CodeKind::TRANSFER);
    if (!found.record)
        return TransferLookup::Failure(REPLY, found.errorCode);
    const CodeRecord& record = *found.record;
    if (!record.pendingDid || !TransferLookup::FromLoadingDevice(ctx, record)) {
        TransferLookup::CountFailure(ctx, *client, record);
        return TransferLookup::Failure(REPLY, "not_loaded");
    }

    TransferCodes(ctx.db, ctx.now).MarkUsed(record.codeHash);
    auto rebind = ctx.db.Prepare("UPDATE accounts SET did = ?2, dmodel = ?3 WHERE uid = ?1");
    rebind.Bind(1, record.uid).Bind(2, *record.pendingDid).Bind(3, record.pendingDmodel);
    rebind.Run();
    // The new device holds the account now; the old one's secret ends.
    ctx.issuedSecret = AccountSecrets::Issue(ctx.db, record.uid);
    return {{"method", REPLY}, {"result", 1}};
}

} // namespace backend
