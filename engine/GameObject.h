#pragma once
// A scene object: name, optional tag, active flag, parent and ordered children
// (sibling order is draw order), a transform (local position with z as depth,
// scale with negative x as mirror, z rotation in degrees), a rectangle slot for
// screens, and owned components.
//
// Create with engine::create_object (Objects.h); keep across frames only as
// Ref<GameObject>. Raw pointers are fine within one call.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/RectData.h"
#include "engine/Value.h"

namespace engine {

class GameObject final : public Object {
public:
    ~GameObject() override;

    const std::string& name() const { return m_name; }
    void set_name(std::string name) { m_name = std::move(name); }
    const std::string& tag() const { return m_tag; }
    void set_tag(std::string tag) { m_tag = std::move(tag); }
    // "Root/Child/Leaf", for logs and lookups.
    std::string path() const;

    // Same value again does nothing. Activation runs awake/enable depth-first,
    // parent first; deactivation runs disable in the same order.
    void set_active(bool active);
    bool active_self() const { return m_activeSelf; }
    // Self and every ancestor active, and not destroyed.
    bool active_in_hierarchy() const { return m_activeInHierarchy && !destroyed(); }

    GameObject* parent() const { return m_parent; }
    // keep_world keeps world position, z rotation and scale. Parenting under
    // itself or a descendant is refused with an error.
    void set_parent(GameObject* parent, bool keep_world = true);
    size_t child_count() const { return m_children.size(); }
    GameObject* child(size_t i) const { return i < m_children.size() ? m_children[i] : nullptr; }
    const std::vector<GameObject*>& children() const { return m_children; }
    size_t sibling_index() const;
    void set_sibling_index(size_t index);
    void set_as_last_sibling();
    void set_as_first_sibling();
    // By names below this object, "a/b/c", inactive objects included.
    GameObject* find_child(std::string_view path) const;

    // Transform.
    Vec3 local_position() const { return m_localPosition; }
    void set_local_position(Vec3 p) { m_localPosition = p; }
    Vec3 local_scale() const { return m_localScale; }
    void set_local_scale(Vec3 s) { m_localScale = s; }
    float local_rotation() const { return m_localRotation; }
    void set_local_rotation(float degrees) { m_localRotation = degrees; }
    // World = parent's world transform applied to local (scale, rotate, translate).
    Vec3 world_position() const;
    void set_world_position(Vec3 p);
    float world_rotation() const;
    void set_world_rotation(float degrees);
    Vec3 world_scale() const;
    void set_world_scale(Vec3 s);
    Vec3 transform_point(Vec3 local) const;
    Vec3 inverse_transform_point(Vec3 world) const;

    RectData& rect() { return m_rect; }
    const RectData& rect() const { return m_rect; }

    // Components, in the order added. Hooks run at once when the object is
    // active in the hierarchy (after the tree during a build).
    template <class T, class... A>
    T& add_component(A&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>, "add_component needs a Component");
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }
    size_t component_count() const { return m_components.size(); }
    Component* component(size_t i) const { return i < m_components.size() ? m_components[i].get() : nullptr; }
    // First live component that is (or derives from, or implements) T.
    template <class T>
    T* get() const
    {
        for (auto& c : m_components)
            if (!c->destroyed())
                if (auto* t = dynamic_cast<T*>(c.get()))
                    return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> get_all() const
    {
        std::vector<T*> out;
        for (auto& c : m_components)
            if (!c->destroyed())
                if (auto* t = dynamic_cast<T*>(c.get()))
                    out.push_back(t);
        return out;
    }
    // Self, then children depth-first.
    template <class T>
    T* get_in_children(bool include_inactive = false) const
    {
        if (!include_inactive && !active_in_hierarchy())
            return nullptr;
        if (auto* t = get<T>())
            return t;
        for (auto* ch : m_children)
            if (auto* t = ch->get_in_children<T>(include_inactive))
                return t;
        return nullptr;
    }
    // Self, then ancestors.
    template <class T>
    T* get_in_parent() const
    {
        for (const GameObject* o = this; o; o = o->m_parent)
            if (auto* t = o->get<T>())
                return t;
        return nullptr;
    }

    // Calls `name` on every live component of this object that declares it,
    // in component order, whatever the active flags. False when none did.
    bool send(std::string_view name, const Value& arg = {});

    Ref<GameObject> ref() const { return Ref<GameObject>(this); }

private:
    friend class World;
    explicit GameObject(std::string name) : m_name(std::move(name)) {}
    void attach(std::unique_ptr<Component> component);

    std::string m_name;
    std::string m_tag;
    GameObject* m_parent = nullptr;
    std::vector<GameObject*> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    Vec3 m_localPosition{};
    Vec3 m_localScale{1.0f, 1.0f, 1.0f};
    float m_localRotation = 0.0f;
    RectData m_rect;
    size_t m_listIndex = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_kept = false;
};

} // namespace engine
