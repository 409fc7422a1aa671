/*
 * Keeps reply handlers in an ordered map that Add fills and Find searches by method name.
 */
#include "server/ZUReplyRegistry.h"

#include <stdexcept>

#include "engine/App.h"

ZUReplyRegistry& ZUReplyRegistry::Current() { return engine::app().service<ZUReplyRegistry>(); }

void ZUReplyRegistry::Add(const std::string& method, Handler handler)
{
    if (method.empty())
        throw std::invalid_argument("reply handler without a method");
    if (!handler)
        throw std::invalid_argument("reply method without a handler: " + method);
    // emplace leaves an existing entry alone, so the first handler stays in place when a second is
    // refused.
    if (!_handlers.emplace(method, std::move(handler)).second)
        throw std::invalid_argument("reply method registered twice: " + method);
}

const ZUReplyRegistry::Handler* ZUReplyRegistry::Find(std::string_view method) const
{
    const auto it = _handlers.find(method);
    // The pointer leads into the map's own node, which later additions do not move.
    return it == _handlers.end() ? nullptr : &it->second;
}
