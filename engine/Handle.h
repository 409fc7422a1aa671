#pragma once
// Weak handles. Scene objects and components are kept across frames only as
// Ref<T>: a (world, slot, generation) triple that reads empty from the moment
// the target is destroyed, and after the App that made it is torn down.
// Refs compare by identity.
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

class Object;

struct HandleId {
    uint32_t world = 0;
    uint32_t index = 0;
    uint32_t generation = 0;
    bool operator==(const HandleId&) const = default;
};

namespace detail {
// The live object a handle names, or null.
Object* resolve_handle(const HandleId& id);
} // namespace detail

// Base of everything a handle can name (scene objects and components).
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    const HandleId& handle_id() const { return m_id; }
    // True from the moment destroy() is called; freed at the end of the frame.
    bool destroyed() const { return m_destroyed; }

private:
    friend class World;
    HandleId m_id;
    bool m_destroyed = false;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const T* p)
    {
        if (!p)
            return;
        if constexpr (std::is_base_of_v<Object, T>)
            m_id = static_cast<const Object*>(p)->handle_id();
        else if (auto* o = dynamic_cast<const Object*>(p))
            m_id = o->handle_id();
    }
    Ref(const T& r) : Ref(&r) {}
    template <class U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
    Ref(const Ref<U>& other) : m_id(other.id())
    {}

    // Null once the target is destroyed.
    T* get() const
    {
        Object* o = detail::resolve_handle(m_id);
        if (!o)
            return nullptr;
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<T*>(o);
        else
            return dynamic_cast<T*>(o);
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool alive() const { return get() != nullptr; }

    const HandleId& id() const { return m_id; }
    void reset() { m_id = {}; }
    template <class U>
    bool operator==(const Ref<U>& other) const { return m_id == other.id(); }

    // A handle built from a raw id (checked downcasts, Value).
    static Ref from_id(const HandleId& id)
    {
        Ref r;
        r.m_id = id;
        return r;
    }

private:
    HandleId m_id;
};

// Checked downcast: empty when the target is not a T.
template <class T, class U>
Ref<T> ref_cast(const Ref<U>& r)
{
    Object* o = detail::resolve_handle(r.id());
    if (!o || !dynamic_cast<T*>(o))
        return {};
    return Ref<T>::from_id(r.id());
}

} // namespace engine
