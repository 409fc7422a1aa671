/*
 * Free functions that forward to the current App's world and tolerate null objects. Delayed
 * destruction goes through the App's task scheduler instead.
 */
#include "engine/Objects.h"

#include "engine/TaskScheduler.h"

namespace engine {

GameObject& create_object(std::string name, GameObject* parent) { return app().world().create_object(std::move(name), parent); }

void destroy(GameObject* object)
{
    if (object)
        app().world().destroy(*object);
}

void destroy(Component* component)
{
    if (component)
        app().world().destroy(*component);
}

void destroy(GameObject* object, double seconds)
{
    if (!object || object->destroyed())
        return;
    // A zero or negative delay takes the immediate path, with no task scheduled.
    if (seconds <= 0.0) {
        destroy(object);
        return;
    }
    // The task captures a Ref, not the raw pointer, so it finds null if the object is gone by
    // then.
    Ref<GameObject> target(object);
    app().tasks().call_after_object(*object, seconds, [target] {
        if (GameObject* o = target.get())
            app().world().destroy(*o);
    });
}

GameObject* find(std::string_view name) { return app().world().find(name); }

GameObject* find_path(std::string_view path) { return app().world().find_path(path); }

std::vector<GameObject*> find_all_with_tag(std::string_view tag) { return app().world().find_all_with_tag(tag); }

void keep_across_loads(GameObject* object)
{
    if (object)
        app().world().keep_across_loads(*object);
}

bool send(GameObject* target, std::string_view name, const Value& arg)
{
    if (!target)
        return app().world().send_to_nothing(name);
    return app().world().send(*target, name, arg);
}

// A Ref to a destroyed target gives null and so takes the send_to_nothing() branch above.
bool send(const Ref<GameObject>& target, std::string_view name, const Value& arg) { return send(target.get(), name, arg); }

} // namespace engine
