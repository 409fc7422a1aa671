#include "backend/methods/LoadRebirthMethod.h"

#include "backend/TransferCodes.h"
#include "backend/methods/TransferLookup.h"

namespace backend {

nlohmann::json LoadRebirthMethod::Handle(RequestContext& ctx)
{
    constexpr const char* REPLY = "load_rebirth";
    // Guesses count against the caller's account; a caller without one has
    // no limit of its own and so gets no lookups.
    const auto client = TransferLookup::CallerAccount(ctx);
    if (!client)
        return TransferLookup::Failure(REPLY, "bad_request");
    const LookupOutcome found = TransferLookup::Find(ctx, *client, CodeKind::REBIRTH);
    if (!found.record)
        return TransferLookup::Failure(REPLY, found.errorCode);
    const CodeRecord& record = *found.record;
    TransferCodes(ctx.db, ctx.now).MarkUsed(record.codeHash);
    const std::string code = *TransferCodes::Normalize(ctx.request["code"].get<std::string>());
    return {{"method", REPLY}, {"result", 1}, {"data", record.data}, {"ver", record.ver}, {"code", code}};
}

} // namespace backend
