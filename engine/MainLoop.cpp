/*
 * Collects callbacks under a mutex and runs them in batches, each batch taken whole by one drain.
 */
#include "engine/MainLoop.h"

#include <spdlog/spdlog.h>

namespace engine {

void MainLoopQueue::post(std::function<void()> fn)
{
    std::lock_guard lock(m_mutex);
    m_items.push_back(std::move(fn));
}

size_t MainLoopQueue::drain()
{
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(m_mutex);
        // Swapping the batch out lets callbacks run unlocked; one that calls post() would
        // otherwise deadlock on the non-recursive mutex.
        batch.swap(m_items);
    }
    for (auto& fn : batch) {
        try {
            if (fn)
                fn();
        } catch (const std::exception& e) {
            spdlog::error("posted work threw: {}", e.what());
        }
    }
    return batch.size();
}

bool MainLoopQueue::empty() const
{
    std::lock_guard lock(m_mutex);
    return m_items.empty();
}

void MainLoopQueue::clear()
{
    std::lock_guard lock(m_mutex);
    m_items.clear();
}

MainLoopQueue& main_loop()
{
    static MainLoopQueue queue;
    return queue;
}

} // namespace engine
