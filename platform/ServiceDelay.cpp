/*
 * Delays a callback by polling: until the clock reaches the due time, a task on the main loop
 * posts itself again.
 */
#include "platform/ServiceDelay.h"

#include <memory>

#include "engine/Clock.h"
#include "engine/MainLoop.h"

namespace platform {

namespace {
struct Waiting {
    double due = 0.0;
    std::function<void()> fn;

    static void Poll(const std::shared_ptr<Waiting>& w)
    {
        if (engine::clock().monotonic() < w->due) {
            engine::post([w] { Poll(w); });
            return;
        }
        std::function<void()> fn = std::move(w->fn);
        if (fn)
            fn();
    }
};
} // namespace

void ServiceDelay::After(double seconds, std::function<void()> fn)
{
    auto w = std::make_shared<Waiting>();
    // With 0 seconds the callback is due at the first poll, yet it still runs from a posted task.
    w->due = engine::clock().monotonic() + seconds;
    w->fn = std::move(fn);
    engine::post([w] { Waiting::Poll(w); });
}

} // namespace platform
