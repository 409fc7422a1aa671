/*
 * Runs coroutines and delayed calls from one list of entries, each with a wait kind, a target time
 * and the frame its wait began. Starting adds an entry; run() goes through the list once per call,
 * advances the timers and resumes or calls what is due. A coroutine reports its next wait through
 * set_wait(), which writes to the entry stored in its promise. end() only marks an entry and frees
 * what is not executing, while removal is left to sweep() and clear(), so entries can be stopped
 * from inside a running task.
 */
#include "engine/TaskScheduler.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <spdlog/spdlog.h>

#include "engine/App.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {
namespace {

// Sums of float deltas drift below round targets (60 x 1/60 s); a tiny
// tolerance keeps "one second at 60 fps" at frame 60.
constexpr double kTolerance = 1e-9;

std::string owner_path(const detail::TaskEntry& e)
{
    // end() clears the component, and object-owned entries have none, so the owner itself is the
    // fallback.
    if (e.component)
        return e.component->path();
    if (auto* o = dynamic_cast<GameObject*>(e.owner.get()))
        return o->path();
    return "?";
}

uint64_t current_frame()
{
    App* a = App::current();
    return a ? a->time().frame_count() : 0;
}

} // namespace

namespace detail {

void set_wait(TaskEntry* entry, WaitKind kind, double seconds, std::function<bool()> pred)
{
    if (!entry)
        return;
    entry->wait = kind;
    // Negative, infinite and NaN times become 0, which makes the wait due the next time it is
    // checked.
    entry->target = std::isfinite(seconds) ? std::max(0.0, seconds) : 0.0;
    entry->elapsed = 0.0;
    entry->pred = std::move(pred);
    // run() skips entries whose wait began in the current frame, so time counts from the following
    // one.
    entry->wait_frame = current_frame();
}

void task_failed(TaskEntry* entry)
{
    std::string what = "unknown exception";
    try {
        // Rethrows the exception in flight to learn its type. This works only while one is being
        // handled, as it is inside unhandled_exception().
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    if (entry) {
        entry->failed = true;
        spdlog::error("task of \"{}\" threw: {}", owner_path(*entry), what);
    } else {
        spdlog::error("task threw: {}", what);
    }
}

} // namespace detail

TaskScheduler::TaskScheduler() = default;

TaskScheduler::~TaskScheduler() { clear(); }

detail::TaskEntry& TaskScheduler::add(Ref<Object> owner, Component* component)
{
    auto e = std::make_unique<detail::TaskEntry>();
    e->id = m_nextId++;
    e->owner = owner;
    e->component = component;
    e->wait_frame = current_frame();
    // Counts the component's live tasks; end() takes the count back once, guarded by `stopped`.
    if (component)
        ++component->m_taskCount;
    m_entries.push_back(std::move(e));
    return *m_entries.back();
}

void TaskScheduler::end(detail::TaskEntry& e)
{
    if (e.stopped)
        return;
    e.stopped = true;
    if (e.component && e.component->m_taskCount > 0)
        --e.component->m_taskCount;
    e.component = nullptr;
    // A coroutine or function that is executing cannot be destroyed under itself. When a task
    // stops itself, resume() or run() releases it after control returns.
    if (!e.running) {
        if (e.coro) {
            e.coro.destroy();
            e.coro = {};
        }
        e.fn = nullptr;
        e.pred = nullptr;
    }
}

void TaskScheduler::resume(detail::TaskEntry& e)
{
    e.wait = detail::WaitKind::None;
    e.running = true;
    e.coro.resume();
    e.running = false;
    // A wait still at None means the coroutine suspended without calling set_wait(). Nothing would
    // make it due again, so it is ended.
    if (e.coro.done() || e.failed || e.wait == detail::WaitKind::None)
        end(e);
    if (e.stopped && e.coro) {
        e.coro.destroy();
        e.coro = {};
    }
}

TaskHandle TaskScheduler::start(Component& owner, Task task)
{
    auto h = task.release();
    if (!h)
        return {};
    if (!owner.is_active_and_enabled()) {
        spdlog::warn("task refused: \"{}\" is not active and enabled", owner.path());
        // release() gave up ownership, so the refused coroutine has to be destroyed by hand.
        h.destroy();
        return {};
    }
    auto& e = add(Ref<Object>(&owner), &owner);
    e.coro = h;
    // Must be set before the first resume, since set_wait() and task_failed() find the entry
    // through the promise.
    h.promise().entry = &e;
    TaskHandle handle{e.id};
    // Runs up to the first wait. A task without one is over by now, and its handle is returned but
    // no longer counts as running.
    resume(e);
    return handle;
}

TaskHandle TaskScheduler::call_after(Component& owner, double seconds, std::function<void()> fn, bool scaled)
{
    if (!owner.is_active_and_enabled()) {
        spdlog::warn("delayed call refused: \"{}\" is not active and enabled", owner.path());
        return {};
    }
    auto& e = add(Ref<Object>(&owner), &owner);
    e.fn = std::move(fn);
    detail::set_wait(&e, scaled ? detail::WaitKind::Scaled : detail::WaitKind::Unscaled, seconds, {});
    return {e.id};
}

TaskHandle TaskScheduler::call_repeating(Component& owner, double first, double interval, std::function<void()> fn,
                                         bool scaled)
{
    // Written as a negation so that NaN is refused too.
    if (!(interval > 0.0)) {
        spdlog::error("repeating call on \"{}\": interval must be positive", owner.path());
        return {};
    }
    TaskHandle h = call_after(owner, first, std::move(fn), scaled);
    // The last entry is the one call_after() has just added.
    if (h)
        m_entries.back()->interval = interval;
    return h;
}

TaskHandle TaskScheduler::call_after_object(GameObject& owner, double seconds, std::function<void()> fn)
{
    // Without a component, stop_owned_by() does not reach this call. It is dropped when the owner
    // is gone, and no active check is made.
    auto& e = add(Ref<Object>(&owner), nullptr);
    e.fn = std::move(fn);
    detail::set_wait(&e, detail::WaitKind::Scaled, seconds, {});
    return {e.id};
}

void TaskScheduler::stop(TaskHandle handle)
{
    for (auto& e : m_entries)
        if (e->id == handle.id) {
            end(*e);
            return;
        }
}

void TaskScheduler::stop_owned_by(Component& owner)
{
    for (auto& e : m_entries)
        if (!e->stopped && e->component == &owner)
            end(*e);
}

bool TaskScheduler::running(TaskHandle handle) const
{
    for (auto& e : m_entries)
        if (e->id == handle.id)
            return !e->stopped;
    return false;
}

size_t TaskScheduler::size() const
{
    return static_cast<size_t>(std::count_if(m_entries.begin(), m_entries.end(), [](auto& e) { return !e->stopped; }));
}

void TaskScheduler::run(uint64_t frame, double delta, double unscaled_delta)
{
    m_frame = frame;
    // The count is fixed here, so entries added during the pass wait for the next one. Access is
    // by index because adding may move the list's storage.
    const size_t n = m_entries.size();
    for (size_t i = 0; i < n; ++i) {
        detail::TaskEntry& e = *m_entries[i];
        if (e.stopped)
            continue;
        if (!e.owner) {
            end(e);
            continue;
        }
        // A 0.05 s wait begun in frame 10 with steps of 0.02 s is first counted in frame 11 and is
        // due in 13, at 0.06.
        if (e.wait_frame >= frame)
            continue;
        bool due = false;
        switch (e.wait) {
        case detail::WaitKind::NextFrame:
            due = true;
            break;
        case detail::WaitKind::Scaled:
            e.elapsed += delta;
            due = e.elapsed + kTolerance >= e.target;
            break;
        case detail::WaitKind::Unscaled:
            e.elapsed += unscaled_delta;
            due = e.elapsed + kTolerance >= e.target;
            break;
        case detail::WaitKind::Until:
            try {
                due = !e.pred || e.pred();
            } catch (const std::exception& ex) {
                // Logged before end(), which clears the component that owner_path() reads.
                spdlog::error("wait_until of \"{}\" threw: {}", owner_path(e), ex.what());
                end(e);
                continue;
            }
            break;
        case detail::WaitKind::None:
            break;
        }
        if (!due)
            continue;
        if (e.coro) {
            resume(e);
            continue;
        }
        // Makes end() leave `fn` alone if the call stops itself; it is then released below, after
        // it has returned.
        e.running = true;
        try {
            if (e.fn)
                e.fn();
        } catch (const std::exception& ex) {
            spdlog::error("delayed call of \"{}\" threw: {}", owner_path(e), ex.what());
        } catch (...) {
            spdlog::error("delayed call of \"{}\" threw", owner_path(e));
        }
        e.running = false;
        if (e.stopped) {
            e.fn = nullptr;
            continue;
        }
        if (e.interval > 0.0) {
            // At most once per frame; whole periods beyond one are dropped.
            e.elapsed -= e.target;
            // The first delay applies once, then the interval takes over. The overshoot carries
            // on: with a target and interval of 1 s, firing at 1.2 leaves 0.2, so the next call is
            // due 0.8 s later.
            e.target = e.interval;
            if (e.elapsed >= e.interval)
                e.elapsed = 0.0;
            e.wait_frame = frame;
        } else {
            end(e);
        }
    }
    // Removal waits until the loop is done, since erasing earlier would shift the indexes.
    sweep();
}

void TaskScheduler::sweep()
{
    std::erase_if(m_entries, [](const std::unique_ptr<detail::TaskEntry>& e) { return e->stopped && !e->running; });
}

void TaskScheduler::clear()
{
    for (auto& e : m_entries)
        end(*e);
    // Entries still executing are kept, already marked as stopped, because their caller uses them
    // after control returns.
    std::erase_if(m_entries, [](const std::unique_ptr<detail::TaskEntry>& e) { return !e->running; });
}

} // namespace engine
