/*
 * Ties the save-transfer and rebirth request names to their handlers, with ACCOUNT access for the
 * two that act on the caller's own account and OPEN access for the three that load by code.
 */
#include "backend/methods/TransferMethods.h"

#include "backend/MethodRegistry.h"
#include "backend/methods/LoadMethod.h"
#include "backend/methods/LoadRebirthMethod.h"
#include "backend/methods/LoadUsedMethod.h"
#include "backend/methods/SaveMethod.h"
#include "backend/methods/StartRebirthMethod.h"

namespace backend {

void TransferMethods::Register(MethodRegistry& registry)
{
    const std::string fn = MethodRegistry::SAVELOAD;
    registry.Add(fn, "save", {"save", MethodAccess::ACCOUNT, SaveMethod::Handle});
    // The loading requests carry no uid: the code alone names the save.
    registry.Add(fn, "load", {"load", MethodAccess::OPEN, LoadMethod::Handle});
    registry.Add(fn, "load_rebirth", {"load_rebirth", MethodAccess::OPEN, LoadRebirthMethod::Handle});
    registry.Add(fn, "load_used", {"load_used", MethodAccess::OPEN, LoadUsedMethod::Handle});
    // Registered under START_NEW, not under the `fn` that the four entries above share.
    registry.Add(MethodRegistry::START_NEW, "start_rebirth",
                 {"start_rebirth", MethodAccess::ACCOUNT, StartRebirthMethod::Handle});
}

} // namespace backend
