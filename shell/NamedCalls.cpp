/*
 * Looks the receiver up by name on every send, caching nothing.
 */
#include "shell/NamedCalls.h"

#include "engine/Objects.h"

namespace NamedCalls {

bool Send(const Call& call, const engine::Value& arg) { return engine::send(engine::find(call.object), call.method, arg); }

} // namespace NamedCalls
