#pragma once
// Work posted from any thread (transport completions, service callbacks) runs
// at the start of the next frame on the main thread, never inside the call that
// posted it.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainLoopQueue {
public:
    // Thread-safe; FIFO.
    void post(std::function<void()> fn);
    // Runs what was queued before this call; work posted while draining waits
    // for the next drain. Returns how many items ran.
    size_t drain();
    bool empty() const;
    // Items left at quit are dropped.
    void clear();

private:
    mutable std::mutex m_mutex;
    std::vector<std::function<void()>> m_items;
};

MainLoopQueue& main_loop();
inline void post(std::function<void()> fn) { main_loop().post(std::move(fn)); }

} // namespace engine
