#pragma once
// ZULifeRef<T>: a reference to one life of a pooled battle object (a target,
// a weapon's target, a skill's target). It holds the object's weak handle and
// the life serial it was taken in, and reads as null once the object is
// destroyed or has begun another life (reused from a pool, perhaps for the
// other side). Dead but not yet reused reads as the object: test IsAlive().
//
//   ZUActorRef target = enemy;        // this life of enemy
//   if (ZUBaseActor* t = target.Get()) ...
#include <cstdint>

#include "battle/ZUBase.h"
#include "engine/Handle.h"

template <class T>
class ZULifeRef {
public:
    ZULifeRef() = default;
    ZULifeRef(std::nullptr_t) {}
    ZULifeRef(T* obj) { Set(obj); }

    void Set(T* obj)
    {
        m_ref = obj;
        m_serial = obj ? static_cast<const ZUBase*>(obj)->GetLifeSerial() : 0;
    }
    ZULifeRef& operator=(T* obj)
    {
        Set(obj);
        return *this;
    }
    void Reset() { Set(nullptr); }

    // The object while it is still in the life it was taken in, else null.
    T* Get() const
    {
        T* obj = m_ref.get();
        if (!obj || static_cast<const ZUBase*>(obj)->GetLifeSerial() != m_serial)
            return nullptr;
        return obj;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // True when this refers to that object in its current life.
    bool Is(const T* obj) const { return obj && Get() == obj; }

private:
    engine::Ref<T> m_ref;
    uint32_t m_serial = 0;
};

class ZUBaseActor;
using ZUActorRef = ZULifeRef<ZUBaseActor>;
