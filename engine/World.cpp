/*
 * Stores the objects and components of an App and drives their hooks from waking to freeing. Each
 * one gets a slot whose index and generation form a handle, so a weak reference stops resolving
 * once its target is marked destroyed. Activation changes refresh the flags of a subtree, then
 * wake or disable its components; waking queues a component for run_start_pass, and
 * run_update_pass skips it until it has started. Destruction has two halves: destroy marks and
 * queues, flush_destroyed runs the last hooks and frees. Hooks can call back into the world, which
 * is why lists are copied, swapped or walked by index.
 */
#include "engine/World.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

#include <spdlog/spdlog.h>

#include "engine/App.h"
#include "engine/MethodTable.h"
#include "engine/TaskScheduler.h"

namespace engine {
namespace {

constexpr size_t kMissedSendCap = 256;

std::string class_name(const Component& c)
{
    // typeid on a reference to a polymorphic object gives its most derived class. The demangled
    // buffer is malloc'ed, so it is copied and then freed; on failure the raw name is used and
    // free gets null, which is allowed.
    const char* raw = typeid(c).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
    std::string out = (status == 0 && demangled) ? demangled : raw;
    std::free(demangled);
    return out;
}

void log_hook_exception(const Component& c, std::string_view hook, const char* what)
{
    spdlog::error("exception in {}::{} on \"{}\": {}", class_name(c), hook, c.path(), what);
}

void stop_tasks(Component& c)
{
    if (c.task_count() > 0)
        if (App* a = App::current())
            a->tasks().stop_owned_by(c);
}

} // namespace

namespace detail {
Object* resolve_handle(const HandleId& id)
{
    App* a = App::current();
    return a ? a->world().resolve(id) : nullptr;
}
} // namespace detail

World::World(uint32_t world_id) : m_id(world_id) { m_slots.reserve(1024); }

World::~World() { destroy_all(); }

// Reuses a freed slot before growing the table, keeping the generation that release_slot left in
// it. A component passes a null owned, because its object holds the owning pointer.
HandleId World::register_slot(Object* object, std::unique_ptr<GameObject> owned)
{
    uint32_t index;
    if (!m_freeSlots.empty()) {
        index = m_freeSlots.back();
        m_freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(m_slots.size());
        m_slots.emplace_back();
    }
    Slot& s = m_slots[index];
    s.object = object;
    s.owned = std::move(owned);
    s.live = true;
    return {m_id, index, s.generation};
}

// Raising the generation retires old handles: if slot 5 was handed out with generation 1, its next
// tenant gets 2, and a handle with index 5 and generation 1 resolves to null. The id may be a
// member of the object being freed, so it must not be read once owned has gone out of scope.
void World::release_slot(const HandleId& id)
{
    Slot& s = m_slots[id.index];
    s.object = nullptr;
    s.live = false;
    ++s.generation;
    m_freeSlots.push_back(id.index);
    auto owned = std::move(s.owned); // freed last: its destructor may not touch the slot table
}

Object* World::resolve(const HandleId& id) const
{
    if (id.world != m_id || id.index >= m_slots.size())
        return nullptr;
    const Slot& s = m_slots[id.index];
    // live turns false at destroy time, before the generation changes, so a destroyed object
    // cannot be reached by handle while its memory still waits for the pending hooks.
    return (s.live && s.generation == id.generation) ? s.object : nullptr;
}

// An exception ends the failing hook only: it is logged and the caller carries on with the next
// component. Flags the caller set beforehand, such as m_awoken, stay set, so the hook is not
// retried.
void World::call_hook(Component& c, const char* hook, void (*fn)(Component&))
{
    try {
        fn(c);
    } catch (const std::exception& e) {
        log_hook_exception(c, hook, e.what());
    } catch (...) {
        log_hook_exception(c, hook, "unknown exception");
    }
}

GameObject& World::create_object(std::string name, GameObject* parent)
{
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* o = owned.get();
    o->m_id = register_slot(o, std::move(owned));
    o->m_listIndex = m_objects.size();
    m_objects.push_back(o);
    if (parent && parent->destroyed()) {
        spdlog::warn("create_object \"{}\": parent is destroyed; made a root", o->name());
        parent = nullptr;
    }
    o->m_parent = parent;
    if (parent)
        parent->m_children.push_back(o);
    else
        m_roots.push_back(o);
    o->m_activeInHierarchy = o->m_activeSelf && (!parent || parent->m_activeInHierarchy);
    if (building())
        m_builtObjects.push_back(o);
    return *o;
}

void World::attach(GameObject& object, std::unique_ptr<Component> component)
{
    Component* c = component.get();
    c->m_object = &object;
    c->m_id = register_slot(c, nullptr);
    // Order numbers are not reused, so sorting by them gives attach order, whereas m_listIndex is
    // renumbered by compact.
    c->m_order = m_nextOrder++;
    c->m_listIndex = m_components.size();
    m_components.push_back(c);
    object.m_components.push_back(std::move(component));
    if (object.destroyed()) {
        // Goes with its object at the end of the frame, no hooks.
        c->m_destroyed = true;
        m_slots[c->m_id.index].live = false;
        return;
    }
    if (building())
        m_builtObjects.push_back(&object);
    else if (object.active_in_hierarchy())
        wake(*c);
}

// Brings a component as far as its state allows: awake once in its life, then on_enable on each
// change to live. Returns false only when the object is inactive in the hierarchy, which tells
// activate_tree to stop; a destroyed component returns true so that its siblings are still woken.
// The state is tested again after each hook because the hook may have changed it.
bool World::wake(Component& c)
{
    GameObject& o = *c.m_object;
    if (!o.active_in_hierarchy())
        return false;
    if (c.destroyed())
        return true;
    if (!c.m_awoken) {
        c.m_awoken = true;
        call_hook(c, "awake", [](Component& x) { x.awake(); });
        if (!o.active_in_hierarchy())
            return false;
        if (c.destroyed())
            return true;
    }
    if (c.m_enabled && !c.m_live) {
        // Set before the hook runs, so a nested wake from on_enable does not enter this branch
        // again.
        c.m_live = true;
        // A component disabled and enabled again before its first start is queued twice;
        // run_start_pass removes the duplicate.
        if (!c.m_started)
            m_startQueue.push_back(Ref<Component>(&c));
        call_hook(c, "on_enable", [](Component& x) { x.on_enable(); });
        if (!o.active_in_hierarchy())
            return false;
    }
    return true;
}

// Only a component that had gone live gets on_disable. Clearing m_live first makes a nested
// disable a no-op, and its tasks are stopped before the hook sees it.
void World::disable(Component& c)
{
    if (!c.m_live)
        return;
    c.m_live = false;
    stop_tasks(c);
    call_hook(c, "on_disable", [](Component& x) { x.on_disable(); });
}

// Recomputes the flags below object and runs the hooks of whatever became
// active or inactive in the hierarchy (deferred while a tree is being built).
void World::apply_hierarchy_change(GameObject& object)
{
    bool was = object.m_activeInHierarchy;
    // The whole subtree gets its new flags before any hook runs, so a hook never sees a
    // half-updated tree. If a parent is inactive, switching m_activeSelf on a child leaves was and
    // now both false, and no hook runs.
    refresh_hierarchy_flags(object);
    bool now = object.m_activeInHierarchy;
    if (was == now)
        return;
    if (now) {
        if (building())
            m_builtObjects.push_back(&object);
        else
            activate_tree(object);
    } else {
        deactivate_tree(object);
    }
}

void World::refresh_hierarchy_flags(GameObject& object)
{
    // The parent's flag must already be final here, hence parent first, then children.
    object.m_activeInHierarchy = object.m_activeSelf && (!object.m_parent || object.m_parent->m_activeInHierarchy);
    for (GameObject* ch : object.m_children)
        refresh_hierarchy_flags(*ch);
}

void World::activate_tree(GameObject& object)
{
    if (!object.active_in_hierarchy())
        return;
    // Walked by index with the size read anew each time, since awake or on_enable may attach
    // components and reallocate the vector.
    for (size_t i = 0; i < object.m_components.size(); ++i)
        if (!wake(*object.m_components[i]))
            return;
    // A copy, because hooks can reorder, add or remove children. A child that was destroyed or
    // moved elsewhere in the meantime is skipped; a destroyed one stays allocated until
    // flush_destroyed, so testing it through the copied pointer works.
    std::vector<GameObject*> kids = object.m_children;
    for (GameObject* ch : kids) {
        if (!object.active_in_hierarchy())
            return;
        if (ch->destroyed() || ch->m_parent != &object)
            continue;
        activate_tree(*ch);
    }
}

void World::deactivate_tree(GameObject& object)
{
    // An on_disable hook may have activated the tree again; the remaining components are then left
    // alone.
    if (object.active_in_hierarchy())
        return;
    for (size_t i = 0; i < object.m_components.size(); ++i) {
        Component& c = *object.m_components[i];
        if (!c.destroyed())
            disable(c);
    }
    std::vector<GameObject*> kids = object.m_children;
    for (GameObject* ch : kids)
        if (!ch->destroyed() && ch->m_parent == &object)
            deactivate_tree(*ch);
}

void World::set_active(GameObject& object, bool active)
{
    if (object.destroyed() || object.m_activeSelf == active)
        return;
    object.m_activeSelf = active;
    apply_hierarchy_change(object);
}

void World::set_enabled(Component& c, bool enabled)
{
    if (c.destroyed() || c.m_enabled == enabled)
        return;
    c.m_enabled = enabled;
    GameObject& o = *c.m_object;
    if (enabled) {
        if (building())
            m_builtObjects.push_back(&o);
        else if (o.active_in_hierarchy())
            wake(c);
    } else {
        disable(c);
    }
}

std::vector<GameObject*>& World::sibling_list(GameObject& object)
{
    return object.m_parent ? object.m_parent->m_children : m_roots;
}

void World::move_in_siblings(GameObject& object, size_t index)
{
    if (object.destroyed())
        return;
    auto& list = sibling_list(object);
    auto it = std::find(list.begin(), list.end(), &object);
    if (it == list.end())
        return;
    // The index counts positions in the list without the object. With A, B, C, moving A to 1 gives
    // B, A, C, and moving it to 9 is clamped to 2 and gives B, C, A.
    list.erase(it);
    index = std::min(index, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), &object);
}

void World::set_parent(GameObject& object, GameObject* parent, bool keep_world)
{
    if (object.destroyed() || parent == object.m_parent)
        return;
    if (parent && parent->destroyed()) {
        spdlog::error("set_parent \"{}\": the new parent is destroyed", object.path());
        return;
    }
    // Walks up from the new parent; meeting the object on the way means the link would close a
    // cycle, and the recursive walks over children would not end.
    for (GameObject* p = parent; p; p = p->m_parent)
        if (p == &object) {
            spdlog::error("set_parent \"{}\": refused, \"{}\" is itself or a descendant", object.path(), parent->path());
            return;
        }
    // Taken before relinking, while the old parent still determines them.
    Vec3 wp = object.world_position();
    float wr = object.world_rotation();
    Vec3 ws = object.world_scale();

    auto& old = sibling_list(object);
    old.erase(std::remove(old.begin(), old.end(), &object), old.end());
    object.m_parent = parent;
    // sibling_list follows m_parent, so this call yields the new list while old still refers to
    // the former one.
    sibling_list(object).push_back(&object);
    if (keep_world) {
        object.set_world_scale(ws);
        object.set_world_rotation(wr);
        object.set_world_position(wp);
    }
    apply_hierarchy_change(object);
}

// Marks the whole subtree at once, so handles to it resolve to null and its tasks end, but runs no
// hooks. A component already destroyed on its own keeps its place in m_pending.
void World::mark_destroyed(GameObject& object)
{
    object.m_destroyed = true;
    m_slots[object.m_id.index].live = false;
    for (auto& c : object.m_components) {
        if (!c->m_destroyed) {
            c->m_destroyed = true;
            m_slots[c->m_id.index].live = false;
        }
        stop_tasks(*c);
    }
    for (GameObject* ch : object.m_children)
        mark_destroyed(*ch);
}

void World::destroy(GameObject& object)
{
    if (object.destroyed())
        return;
    auto& list = sibling_list(object);
    // Unlinking from the siblings keeps a child destroyed before its parent from being finished
    // and freed a second time through that parent. m_parent itself is left as it was.
    list.erase(std::remove(list.begin(), list.end(), &object), list.end());
    mark_destroyed(object);
    // Only the top object is queued; finish_destroy and free_object reach the rest through
    // m_children.
    m_pending.push_back(&object);
}

void World::destroy(Component& component)
{
    if (component.destroyed())
        return;
    component.m_destroyed = true;
    m_slots[component.m_id.index].live = false;
    stop_tasks(component);
    m_pending.push_back(&component);
}

void World::finish_destroy(Component& c)
{
    // A component destroyed alone and then again with its object is reached from two entries of
    // m_pending; the flag makes its hooks run once.
    if (c.m_finished)
        return;
    c.m_finished = true;
    if (c.m_live) {
        c.m_live = false;
        call_hook(c, "on_disable", [](Component& x) { x.on_disable(); });
    }
    // A component that never woke gets no on_destroy, so awake and on_destroy stay paired.
    if (c.m_awoken)
        call_hook(c, "on_destroy", [](Component& x) { x.on_destroy(); });
    stop_tasks(c); // a hook may have started one
}

// Runs an object's own hooks before those of its children. Both loops read the size each time
// because a hook may add to the lists.
void World::finish_destroy(GameObject& object)
{
    for (size_t i = 0; i < object.m_components.size(); ++i)
        finish_destroy(*object.m_components[i]);
    for (size_t i = 0; i < object.m_children.size(); ++i)
        finish_destroy(*object.m_children[i]);
}

// Frees children first. Component slots are released while the components still exist, since their
// ids are read from them, and the list entries become null rather than being erased so that the
// other m_listIndex values stay valid until compact.
void World::free_object(GameObject& object)
{
    for (GameObject* ch : object.m_children)
        free_object(*ch);
    object.m_children.clear();
    for (auto& c : object.m_components) {
        m_components[c->m_listIndex] = nullptr;
        release_slot(c->m_id);
    }
    object.m_components.clear();
    m_objects[object.m_listIndex] = nullptr;
    m_needsCompact = true;
    release_slot(object.m_id); // deletes the object
}

// Works in two passes: all hooks first, then all freeing, so a hook can still reach the memory of
// anything else in the same batch. With an empty queue it returns at once.
void World::flush_destroyed()
{
    if (m_pending.empty())
        return;
    // Hooks may destroy more; those join this flush.
    for (size_t i = 0; i < m_pending.size(); ++i) {
        Object* p = m_pending[i];
        if (auto* o = dynamic_cast<GameObject*>(p))
            finish_destroy(*o);
        else
            finish_destroy(*static_cast<Component*>(p));
    }
    std::vector<Object*> pending;
    // Taken only after the hook loop, so it includes what the hooks destroyed.
    pending.swap(m_pending);
    std::vector<Component*> components;
    std::vector<GameObject*> objects;
    for (Object* p : pending) {
        if (auto* o = dynamic_cast<GameObject*>(p))
            objects.push_back(o);
        else
            components.push_back(static_cast<Component*>(p));
    }
    // Components destroyed alone first, while their objects still exist.
    for (Component* c : components) {
        GameObject& owner = *c->m_object;
        m_components[c->m_listIndex] = nullptr;
        release_slot(c->m_id);
        // Erasing the owning pointer deletes the component. It also keeps free_object from
        // releasing the same slot twice when the owner is in this batch.
        std::erase_if(owner.m_components, [c](const std::unique_ptr<Component>& u) { return u.get() == c; });
        m_needsCompact = true;
    }
    for (GameObject* o : objects)
        free_object(*o);
    compact();
}

// Closes the gaps without changing creation order, then renumbers: A, null, B becomes A, B, and
// B's index goes from 2 to 1. It must follow the last free of a flush, because freeing finds
// entries by m_listIndex.
void World::compact()
{
    if (!m_needsCompact)
        return;
    m_needsCompact = false;
    std::erase(m_objects, nullptr);
    for (size_t i = 0; i < m_objects.size(); ++i)
        m_objects[i]->m_listIndex = i;
    std::erase(m_components, nullptr);
    for (size_t i = 0; i < m_components.size(); ++i)
        m_components[i]->m_listIndex = i;
}

GameObject* World::find(std::string_view name) const
{
    for (GameObject* o : m_objects)
        if (o && o->active_in_hierarchy() && o->name() == name)
            return o;
    return nullptr;
}

// For "A/B/C" the root must be named A, and find_child gets "B/C". Roots may share a name, so a
// root without the rest of the path does not end the search. Inactive roots are matched too.
GameObject* World::find_path(std::string_view path) const
{
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (GameObject* root : m_roots) {
        if (root->destroyed() || root->name() != head)
            continue;
        if (slash == std::string_view::npos)
            return root;
        if (GameObject* hit = root->find_child(path.substr(slash + 1)))
            return hit;
    }
    return nullptr;
}

std::vector<GameObject*> World::find_all_with_tag(std::string_view tag) const
{
    std::vector<GameObject*> out;
    for (GameObject* o : m_objects)
        if (o && o->active_in_hierarchy() && o->tag() == tag)
            out.push_back(o);
    return out;
}

void World::keep_across_loads(GameObject& object)
{
    if (object.destroyed())
        return;
    if (object.m_parent) {
        spdlog::warn("keep_across_loads \"{}\": not a root; moved to the root", object.path());
        // destroy_scene_objects tests m_kept on roots only, so a kept child would still go down
        // with its root.
        set_parent(object, nullptr, true);
    }
    object.m_kept = true;
}

void World::destroy_scene_objects()
{
    // Copied because destroy removes entries from m_roots.
    std::vector<GameObject*> roots = m_roots;
    for (GameObject* r : roots)
        if (!r->m_kept)
            destroy(*r);
    flush_destroyed();
}

bool World::send(GameObject& target, std::string_view name, const Value& arg)
{
    bool any = false;
    if (!target.destroyed()) {
        // Receivers are fixed before the first call: a component attached by a handler does not
        // get this message, and one destroyed by an earlier handler resolves to null and is
        // skipped.
        std::vector<Ref<Component>> receivers;
        for (auto& c : target.m_components)
            if (!c->destroyed() && c->method_table())
                receivers.emplace_back(c.get());
        for (auto& r : receivers) {
            Component* c = r.get();
            if (!c)
                continue;
            const MethodTable::Adapter* call = c->method_table()->find(name);
            if (!call)
                continue;
            // Set before the call, so a handler that throws still counts as having received the
            // message.
            any = true;
            try {
                (*call)(*c, arg);
            } catch (const std::exception& e) {
                log_hook_exception(*c, name, e.what());
            } catch (...) {
                log_hook_exception(*c, name, "unknown exception");
            }
        }
    }
    if (!any)
        send_to_nothing(name);
    return any;
}

bool World::send_to_nothing(std::string_view name)
{
    ++m_missedSendCount;
    // The names are capped but the count is not: after 300 misses there are 256 names and a count
    // of 300.
    if (m_missedSends.size() < kMissedSendCap)
        m_missedSends.emplace_back(name);
    return false;
}

void World::begin_build() { ++m_buildDepth; }

void World::end_build()
{
    // Only the close that brings the depth to 0 goes on; an inner close just lowers it, and a call
    // with no open build does nothing.
    if (m_buildDepth == 0 || --m_buildDepth > 0)
        return;
    std::vector<GameObject*> built;
    // Swapped out so that a hook opening its own build collects into a fresh list.
    built.swap(m_builtObjects);
    std::unordered_set<GameObject*> set(built.begin(), built.end());
    for (GameObject* o : built) {
        // An object whose parent was also collected is skipped, since activate_tree on the parent
        // reaches it and keeps parent-before-child order.
        if (o->destroyed() || (o->m_parent && set.count(o->m_parent)))
            continue;
        activate_tree(*o);
    }
}

void World::run_start_pass()
{
    std::vector<Ref<Component>> queue;
    // Components queued by a start hook land in the emptied queue and wait for the next pass.
    queue.swap(m_startQueue);
    std::vector<Component*> pending;
    pending.reserve(queue.size());
    for (auto& r : queue)
        if (Component* c = r.get())
            if (c->m_live && !c->m_started)
                pending.push_back(c);
    // Sorting by creation order also puts duplicates side by side, which unique needs.
    std::sort(pending.begin(), pending.end(), [](Component* a, Component* b) { return a->m_order < b->m_order; });
    pending.erase(std::unique(pending.begin(), pending.end()), pending.end());
    // Weak references again, because a start hook may destroy or disable components later in the
    // list.
    std::vector<Ref<Component>> refs(pending.begin(), pending.end());
    for (auto& r : refs) {
        Component* c = r.get();
        if (!c || !c->m_live || c->m_started)
            continue;
        c->m_started = true;
        call_hook(*c, "start", [](Component& x) { x.start(); });
    }
}

void World::run_update_pass()
{
    // The size is fixed up front, so components attached during the pass are left for a later one.
    // Access by index survives the reallocation that attaching can cause.
    const size_t n = m_components.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = m_components[i];
        if (!c || !c->m_live || !c->m_started || c->m_destroyed)
            continue;
        try {
            c->update();
        } catch (const std::exception& e) {
            log_hook_exception(*c, "update", e.what());
        } catch (...) {
            log_hook_exception(*c, "update", "unknown exception");
        }
    }
}

void World::broadcast_pause(bool paused)
{
    std::vector<Ref<Component>> live;
    for (Component* c : m_components)
        if (c && c->m_live && !c->m_destroyed)
            live.emplace_back(c);
    for (auto& r : live)
        if (Component* c = r.get(); c && c->m_live) {
            try {
                c->on_application_pause(paused);
            } catch (const std::exception& e) {
                log_hook_exception(*c, "on_application_pause", e.what());
            }
        }
}

void World::broadcast_quit()
{
    // Collected first so that quit hooks can attach or destroy components without disturbing the
    // walk; each one is checked again just before its call.
    std::vector<Ref<Component>> live;
    for (Component* c : m_components)
        if (c && c->m_live && !c->m_destroyed)
            live.emplace_back(c);
    for (auto& r : live)
        if (Component* c = r.get(); c && c->m_live)
            call_hook(*c, "on_application_quit", [](Component& x) { x.on_application_quit(); });
}

void World::destroy_all()
{
    // Drops any open build, so that set-up left unfinished does not wake objects during tear-down.
    m_buildDepth = 0;
    m_builtObjects.clear();
    // Destroy hooks may create new roots, which the next round destroys. The limit of 8 rounds
    // ends the loop when hooks keep making more.
    for (int round = 0; round < 8 && (!m_roots.empty() || !m_pending.empty()); ++round) {
        std::vector<GameObject*> roots = m_roots;
        for (GameObject* r : roots)
            destroy(*r);
        flush_destroyed();
    }
    if (!m_roots.empty())
        spdlog::error("tear-down: destroy hooks kept making objects; {} left", m_roots.size());
    m_startQueue.clear();
}

} // namespace engine
