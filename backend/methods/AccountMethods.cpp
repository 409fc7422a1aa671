/*
 * Registers the start-up and account requests, tying each request name to its reply name, access
 * level and handler.
 */
#include "backend/methods/AccountMethods.h"

#include "backend/MethodRegistry.h"
#include "backend/methods/ChangeNameMethod.h"
#include "backend/methods/StartFirstMethod.h"
#include "backend/methods/StartMethod.h"

namespace backend {

void AccountMethods::Register(MethodRegistry& registry)
{
    // All three share one function name, so the second argument is what tells them apart in the
    // registry.
    const std::string fn = MethodRegistry::START_NEW;
    registry.Add(fn, "start_first", {"start_first", MethodAccess::OPEN, StartFirstMethod::Handle});
    // A start within the second of the last one writes nothing.
    registry.Add(fn, "start", {"startstart", MethodAccess::ACCOUNT_ON_DEVICE, StartMethod::Handle, true, true});
    registry.Add(fn, "change_name", {"change_name", MethodAccess::ACCOUNT, ChangeNameMethod::Handle});
}

} // namespace backend
