#pragma once
// Runs the cooperative tasks and delayed calls of one App in frame phase 9
// (rules in Task.h). Everything here is owned by a component and ends with
// it, except delayed destroys, which live as long as their object.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Handle.h"
#include "engine/Task.h"

namespace engine {

class Component;
class GameObject;

namespace detail {
struct TaskEntry {
    uint64_t id = 0;
    Ref<Object> owner;
    Component* component = nullptr; // null for object-lifetime entries
    std::coroutine_handle<Task::promise_type> coro;
    std::function<void()> fn;
    double interval = 0.0; // > 0: repeating call
    WaitKind wait = WaitKind::None;
    double target = 0.0;
    double elapsed = 0.0;
    std::function<bool()> pred;
    uint64_t wait_frame = 0;
    bool stopped = false;
    bool running = false;
    bool failed = false;
};
} // namespace detail

class TaskScheduler {
public:
    TaskScheduler();
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    TaskHandle start(Component& owner, Task task);
    TaskHandle call_after(Component& owner, double seconds, std::function<void()> fn, bool scaled);
    TaskHandle call_repeating(Component& owner, double first, double interval, std::function<void()> fn, bool scaled);
    // Scaled delay that ignores activity; ends only with the object.
    TaskHandle call_after_object(GameObject& owner, double seconds, std::function<void()> fn);

    void stop(TaskHandle handle);
    void stop_owned_by(Component& owner);
    bool running(TaskHandle handle) const;
    size_t size() const;

    // Phase 9 of `frame`.
    void run(uint64_t frame, double delta, double unscaled_delta);
    void clear();

private:
    detail::TaskEntry& add(Ref<Object> owner, Component* component);
    void end(detail::TaskEntry& e);
    void resume(detail::TaskEntry& e);
    void sweep();

    std::vector<std::unique_ptr<detail::TaskEntry>> m_entries;
    uint64_t m_nextId = 1;
    uint64_t m_frame = 0;
};

} // namespace engine
