/*
 * Passes enabling, tasks and delayed calls on to the App's World and TaskScheduler, handing over
 * this component as the one to enable or as the owner of the task.
 */
#include "engine/Component.h"

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/TaskScheduler.h"
#include "engine/World.h"

namespace engine {

// Gives "?" while no object is attached, so logging such a component does not dereference null.
std::string Component::path() const { return m_object ? m_object->path() : std::string("?"); }

void Component::set_enabled(bool enabled) { app().world().set_enabled(*this, enabled); }

TaskHandle Component::start_task(Task task) { return app().tasks().start(*this, std::move(task)); }

TaskHandle Component::call_after(double seconds, std::function<void()> fn, bool scaled)
{
    return app().tasks().call_after(*this, seconds, std::move(fn), scaled);
}

TaskHandle Component::call_repeating(double first, double interval, std::function<void()> fn, bool scaled)
{
    return app().tasks().call_repeating(*this, first, interval, std::move(fn), scaled);
}

void Component::stop_task(TaskHandle handle) { app().tasks().stop(handle); }

void Component::stop_all_tasks()
{
    // The count lets a component without tasks skip the scheduler.
    if (m_taskCount > 0)
        app().tasks().stop_owned_by(*this);
}

} // namespace engine
