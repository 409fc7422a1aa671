/*
 * Runs a dia exchange with price and grant both 0, adding its flag on success.
 */
#include "backend/methods/PreSaveMethod.h"

#include "backend/methods/DiaExchange.h"

namespace backend {

nlohmann::json PreSaveMethod::Handle(RequestContext& ctx)
{
    return DiaExchange::Run(ctx, "pre_save", 0, 0, [](nlohmann::json& reply) { reply["pre_save"] = true; });
}

} // namespace backend
