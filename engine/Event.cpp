/*
 * Logs an exception thrown by an event listener, with the scene path of the listener's owner where
 * one can be found.
 */
#include "engine/Event.h"

#include <spdlog/spdlog.h>

#include "engine/Component.h"

namespace engine::detail {

void log_listener_exception(const Ref<Object>& owner, bool has_owner, const char* what)
{
    std::string path = "(no owner)";
    if (has_owner) {
        // A null owner fails both casts and keeps "(no owner)".
        if (auto* o = dynamic_cast<GameObject*>(owner.get()))
            path = o->path();
        else if (auto* c = dynamic_cast<Component*>(owner.get()))
            path = c->path();
    }
    spdlog::error("event listener of \"{}\" threw: {}", path, what);
}

} // namespace engine::detail
