/*
 * Looks up a save by the code in the request and returns it without spending the code. Failed
 * checks and lookups answer through TransferLookup::Failure; a found transfer code gets the asking
 * device noted on its record.
 */
#include "backend/methods/LoadMethod.h"

#include "backend/AccountSecrets.h"
#include "backend/JsonFields.h"
#include "backend/Sha256.h"
#include "backend/TransferCodes.h"
#include "backend/methods/TransferAttemptLimit.h"
#include "backend/methods/TransferLookup.h"

namespace backend {

namespace {
constexpr const char* REPLY = "load";
constexpr size_t MAX_DID_BYTES = 256;
constexpr size_t MAX_DMODEL_BYTES = 128;
} // namespace

nlohmann::json LoadMethod::Handle(RequestContext& ctx)
{
    const auto did = JsonFields::Text(ctx.request, "did", MAX_DID_BYTES);
    if (!did || did->empty())
        return TransferLookup::Failure(REPLY, "bad_request");
    const std::string dmodel = JsonFields::Text(ctx.request, "dmodel", MAX_DMODEL_BYTES).value_or("");

    // The lookup is counted against the device id, not an account. Passing no kind lets a rebirth
    // code be found too, which the branch below needs.
    const LookupOutcome found = TransferLookup::Find(ctx, TransferAttemptLimit::DeviceClient(*did), std::nullopt);
    if (!found.record)
        return TransferLookup::Failure(REPLY, found.errorCode);
    const CodeRecord& record = *found.record;
    // Returns before the device is recorded, so a rebirth code gets no pending device.
    if (record.kind == CodeKind::REBIRTH)
        return {{"method", REPLY}, {"result", 1}, {"bfbca695", 1}};

    std::optional<std::string> requester;
    // A missing or overlong secret leaves the requester unset and does not fail the load.
    if (!ctx.presentedSecret.empty() && ctx.presentedSecret.size() <= AccountSecrets::MAX_SECRET_BYTES)
        requester = Sha256::Hex(ctx.presentedSecret);
    // LoadUsedMethod refuses with "not_loaded" while the record has no pending device, so this
    // must happen before the reply.
    TransferCodes(ctx.db, ctx.now).RecordPendingDevice(record.codeHash, *did, dmodel, requester);
    const std::string code = *TransferCodes::Normalize(ctx.request["code"].get<std::string>());
    return {{"method", REPLY}, {"result", 1}, {"data", record.data}, {"ver", record.ver}, {"code", code}};
}

} // namespace backend
