#pragma once
// ZUPoolScript<T>: one stack of pooled components (weapons, abilities, shot
// visuals). Adding or returning an element deactivates its scene object;
// taking one hands it out still inactive, and the caller activates it. An
// empty pool answers null and its owner fills a further batch. Returning an
// element that is already pooled is ignored; elements destroyed with the
// battle tree while pooled are never handed out.
#include <memory>

#include "battle/ZUPoolStack.h"
#include "engine/GameObject.h"

template <class T>
class ZUPoolScript {
public:
    // go is tt's scene object.
    void AddItemsToPool(engine::GameObject* go, T* tt)
    {
        if (go)
            go->set_active(false);
        Stack().Push(tt);
    }
    void TrashItem(engine::GameObject* go, T* tt) { AddItemsToPool(go, tt); }
    T* ReuseItem() { return Stack().Pop(); }
    int GetCount() const { return m_pool ? m_pool->Count() : 0; }
    int GetHCode() { return Stack().HCode(); }
    // Empties the stack; the elements themselves are left as they are.
    void Clear()
    {
        if (m_pool)
            m_pool->Clear();
    }

private:
    ZUPoolStack<T>& Stack()
    {
        if (!m_pool)
            m_pool = std::make_unique<ZUPoolStack<T>>();
        return *m_pool;
    }

    std::unique_ptr<ZUPoolStack<T>> m_pool;
};
