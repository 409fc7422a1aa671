#include "backend/methods/LoadRebirthMethod.h"

#include "backend/TransferCodes.h"
#include "backend/methods/TransferAttemptLimit.h"
#include "backend/methods/TransferLookup.h"

namespace backend {

nlohmann::json LoadRebirthMethod::Handle(RequestContext& ctx)
{
    constexpr const char* REPLY = "load_rebirth";
    const LookupOutcome found = 
        TransferLookup::Find(ctx, TransferAttemptLimit::CallerClient(ctx.presentedSecret), CodeKind::REBIRTH);
    if (!found.record)
        return TransferLookup::Failure(REPLY, found.errorCode);
    const CodeRecord& record = *found.record;
    TransferCodes(ctx.db, ctx.now).MarkUsed(record.codeHash);
    const std::string code = *TransferCodes::Normalize(ctx.request["code"].get<std::string>());
    return {{"method", REPLY}, {"result", 1}, {"data", record.data}, {"ver", record.ver}, {"code", code}};
}

} // namespace backend
