#pragma once
// A component: behaviour attached to a scene object. Hooks, in this order:
//   awake                once, when its object is first active in the hierarchy
//                        (synchronous inside add_component / set_active(true);
//                        after the whole tree of a build or instantiate exists)
//   on_enable            each time it becomes enabled while its object is active
//                        in the hierarchy; the first time right after awake
//   start                once, in the start pass of the first frame in which it
//                        is pending (enabled, active, not started)
//   update               every frame while started, enabled and active, in
//                        creation order
//   on_disable           when it stops being enabled-and-active (deactivation,
//                        set_enabled(false), destroy)
//   on_destroy           at the end of the frame of the destroy call, if it had
//                        awakened
//   on_application_pause / on_application_quit
//                        to enabled components of active objects
// Its tasks and delayed calls end when it is disabled, deactivated or
// destroyed. An exception escaping a hook is logged with the object path and
// the frame goes on.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Handle.h"
#include "engine/Task.h"

namespace engine {

class GameObject;
class MethodTable;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& game_object() const { return *m_object; }
    // The path of its object ("Canvas/Popup/Common").
    std::string path() const;

    bool enabled() const { return m_enabled; }
    void set_enabled(bool enabled);
    // Enabled, object active in the hierarchy, enable hook has run, not destroyed.
    bool is_active_and_enabled() const { return m_live && !destroyed(); }
    bool started() const { return m_started; }
    // Set at add_component; update order.
    uint64_t creation_order() const { return m_order; }

    // Callable-by-name methods of this class (MethodTable.h); none by default.
    virtual const MethodTable* method_table() const { return nullptr; }

    // Cooperative tasks and delayed calls owned by this component (Task.h).
    // Refused with a warning while the component is not active and enabled.
    TaskHandle start_task(Task task);
    TaskHandle call_after(double seconds, std::function<void()> fn, bool scaled = true);
    TaskHandle call_repeating(double first, double interval, std::function<void()> fn, bool scaled = true);
    void stop_task(TaskHandle handle);
    void stop_all_tasks();
    size_t task_count() const { return m_taskCount; }

protected:
    virtual void awake() {}
    virtual void on_enable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void on_disable() {}
    virtual void on_destroy() {}
    virtual void on_application_pause(bool /*paused*/) {}
    virtual void on_application_quit() {}

private:
    friend class World;
    friend class TaskScheduler;
    friend class App;

    GameObject* m_object = nullptr;
    uint64_t m_order = 0;
    size_t m_listIndex = 0;
    uint32_t m_taskCount = 0;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_live = false;
    bool m_started = false;
    bool m_finished = false; // end-of-frame hooks done
};

} // namespace engine
