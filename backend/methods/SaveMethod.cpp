/*
 * Turns an uploaded save and its version into a transfer code issued for the caller's uid.
 */
#include "backend/methods/SaveMethod.h"

#include "backend/Backend.h"
#include "backend/JsonFields.h"
#include "backend/SaveDataCheck.h"
#include "backend/TransferCodes.h"
#include "backend/methods/TransferLookup.h"

namespace backend {

nlohmann::json SaveMethod::Handle(RequestContext& ctx)
{
    const auto data = JsonFields::Text(ctx.request, "data", Backend::MAX_REQUEST_BYTES);
    const auto ver = JsonFields::Int(ctx.request, "ver");
    // The text is tested first because the same condition dereferences it; `*ver` below relies on
    // IsSound refusing an absent version.
    if (!data || !SaveDataCheck::IsSound(*data, ver))
        return TransferLookup::Failure("save", "wrong_data");
    const std::string code = TransferCodes(ctx.db, ctx.now).IssueTransfer(ctx.account->uid, *data, *ver);
    return {{"method", "save"}, {"result", 1}, {"code", code}};
}

} // namespace backend
