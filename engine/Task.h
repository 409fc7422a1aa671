#pragma once
// Cooperative tasks: C++20 coroutines owned by a component.
//
//   engine::Task Blink::Run() {
//       co_await engine::wait_seconds(0.5);      // scaled game time
//       co_await engine::wait_unscaled(1.0);     // ignores the time scale
//       co_await engine::next_frame();
//       co_await engine::wait_until([this] { return m_ready; });
//   }
//   start_task(Run());
//
// Rules (TaskScheduler runs them in frame phase 9, in task start order, each
// task at most once per frame):
// - A task runs synchronously up to its first wait when started.
// - Waiting from frame N: next_frame resumes in N+1; wait_seconds(s) in the
//   first frame M > N where the sum of delta_time over N+1..M reaches s
//   (wait_seconds(0) in N+1); time scale 0 holds scaled waits only;
//   wait_until checks its predicate in phase 9 of each frame after N.
// - A task started during phase 9 first resumes next frame.
// - It ends when its owner is disabled, deactivated or destroyed and is never
//   resumed after. A task that throws is logged at error and ended.
#include <coroutine>
#include <cstdint>
#include <functional>

namespace engine {

namespace detail {
struct TaskEntry;
enum class WaitKind { None, NextFrame, Scaled, Unscaled, Until };
void set_wait(TaskEntry* entry, WaitKind kind, double seconds, std::function<bool()> pred);
void task_failed(TaskEntry* entry);
} // namespace detail

struct TaskHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const TaskHandle&) const = default;
};

class Task {
public:
    struct promise_type {
        detail::TaskEntry* entry = nullptr;
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { detail::task_failed(entry); }
    };

    Task() = default;
    Task(Task&& other) noexcept : m_handle(other.m_handle) { other.m_handle = {}; }
    Task& operator=(Task&& other) noexcept
    {
        if (this != &other) {
            if (m_handle)
                m_handle.destroy();
            m_handle = other.m_handle;
            other.m_handle = {};
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task()
    {
        if (m_handle)
            m_handle.destroy();
    }

    // Hands the coroutine to the scheduler.
    std::coroutine_handle<promise_type> release()
    {
        auto h = m_handle;
        m_handle = {};
        return h;
    }

private:
    explicit Task(std::coroutine_handle<promise_type> h) : m_handle(h) {}
    std::coroutine_handle<promise_type> m_handle;
};

namespace detail {
struct Wait {
    WaitKind kind;
    double seconds;
    std::function<bool()> pred;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Task::promise_type> h) { set_wait(h.promise().entry, kind, seconds, std::move(pred)); }
    void await_resume() const noexcept {}
};
} // namespace detail

inline detail::Wait next_frame() { return {detail::WaitKind::NextFrame, 0.0, {}}; }
inline detail::Wait wait_seconds(double seconds) { return {detail::WaitKind::Scaled, seconds, {}}; }
inline detail::Wait wait_unscaled(double seconds) { return {detail::WaitKind::Unscaled, seconds, {}}; }
inline detail::Wait wait_until(std::function<bool()> pred) { return {detail::WaitKind::Until, 0.0, std::move(pred)}; }

} // namespace engine
