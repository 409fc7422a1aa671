#pragma once
// The object store of one App: slots behind the weak handles, objects and
// components in creation order, the life-cycle hooks, deferred destruction.
// Game code uses the free functions of Objects.h; this class is the engine's
// side of them.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace engine {

class World {
public:
    explicit World(uint32_t world_id);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    uint32_t id() const { return m_id; }

    GameObject& create_object(std::string name, GameObject* parent = nullptr);
    // Missing at once (handles empty, lookups skip it, out of its parent's
    // children, tasks ended); disable/destroy hooks and freeing at the end of
    // the frame. Twice: nothing.
    void destroy(GameObject& object);
    void destroy(Component& component);
    // Runs pending disable/destroy hooks and frees (end of frame, scene switch).
    void flush_destroyed();

    const std::vector<GameObject*>& roots() const { return m_roots; }
    // Creation order; may hold nulls for objects destroyed this frame.
    const std::vector<GameObject*>& objects() const { return m_objects; }
    const std::vector<Component*>& components() const { return m_components; }

    GameObject* find(std::string_view name) const;
    GameObject* find_path(std::string_view path) const;
    std::vector<GameObject*> find_all_with_tag(std::string_view tag) const;
    template <class T>
    T* find_first() const
    {
        for (Component* c : m_components)
            if (c && !c->destroyed() && c->game_object().active_in_hierarchy())
                if (auto* t = dynamic_cast<T*>(c))
                    return t;
        return nullptr;
    }

    void keep_across_loads(GameObject& object);
    // Destroys every root not kept across loads and runs their hooks at once.
    void destroy_scene_objects();

    bool send(GameObject& target, std::string_view name, const Value& arg);
    // A send to an empty or destroyed target: recorded as a miss.
    bool send_to_nothing(std::string_view name);
    // Names sent that no component declared (observable by tests).
    const std::vector<std::string>& missed_sends() const { return m_missedSends; }
    size_t missed_send_count() const { return m_missedSendCount; }

    // Builds complete the tree before any hook runs: while a build is open,
    // activation hooks wait; closing the outermost build runs them.
    void begin_build();
    void end_build();
    bool building() const { return m_buildDepth > 0; }

    // Frame phases driven by App.
    void run_start_pass();
    void run_update_pass();
    void broadcast_pause(bool paused);
    void broadcast_quit();
    // Tear-down: every object destroyed with its hooks.
    void destroy_all();

    Object* resolve(const HandleId& id) const;

    // Used by GameObject and Component.
    void set_active(GameObject& object, bool active);
    void set_parent(GameObject& object, GameObject* parent, bool keep_world);
    void set_enabled(Component& component, bool enabled);
    void attach(GameObject& object, std::unique_ptr<Component> component);
    void move_in_siblings(GameObject& object, size_t index);
    std::vector<GameObject*>& sibling_list(GameObject& object);

private:
    struct Slot {
        Object* object = nullptr;
        std::unique_ptr<GameObject> owned;
        uint32_t generation = 1;
        bool live = false;
    };

    HandleId register_slot(Object* object, std::unique_ptr<GameObject> owned);
    void release_slot(const HandleId& id);
    void refresh_hierarchy_flags(GameObject& object);
    void apply_hierarchy_change(GameObject& object);
    void activate_tree(GameObject& object);
    void deactivate_tree(GameObject& object);
    bool wake(Component& c);
    void disable(Component& c);
    void mark_destroyed(GameObject& object);
    void finish_destroy(GameObject& object);
    void finish_destroy(Component& component);
    void free_object(GameObject& object);
    void compact();
    void call_hook(Component& c, const char* hook, void (*fn)(Component&));

    uint32_t m_id;
    std::vector<Slot> m_slots;
    std::vector<uint32_t> m_freeSlots;
    std::vector<GameObject*> m_roots;
    std::vector<GameObject*> m_objects;
    std::vector<Component*> m_components;
    std::vector<Ref<Component>> m_startQueue;
    // Destroy calls in call order (objects and components), hooks pending.
    std::vector<Object*> m_pending;
    std::vector<GameObject*> m_builtObjects;
    std::vector<std::string> m_missedSends;
    size_t m_missedSendCount = 0;
    uint64_t m_nextOrder = 1;
    int m_buildDepth = 0;
    bool m_needsCompact = false;
};

} // namespace engine
