#pragma once
// ZUPoolsScript<T>: one stack of pooled components per integer index (an
// owner's weapons by skill index), with the rules of ZUPoolScript. Elements
// returned under one index are never handed out for another. An index's
// stack is made the first time an add, return or take names it.
#include <map>

#include "battle/ZUPoolStack.h"
#include "engine/GameObject.h"

template <class T>
class ZUPoolsScript {
public:
    void AddItemsToPool(engine::GameObject* go, T* tt, int index)
    {
        ZUPoolStack<T>& stack = m_pools[index];
        if (go)
            go->set_active(false);
        stack.Push(tt);
    }
    void TrashItem(engine::GameObject* go, T* tt, int index) { AddItemsToPool(go, tt, index); }
    T* ReuseItem(int index) { return m_pools[index].Pop(); }
    // 0 for an index that has no stack yet.
    int GetCount(int index) const
    {
        auto it = m_pools.find(index);
        return it == m_pools.end() ? 0 : it->second.Count();
    }
    // 0 for an index that has no stack yet.
    int GetHCode(int index) const
    {
        auto it = m_pools.find(index);
        return it == m_pools.end() ? 0 : it->second.HCode();
    }
    bool HasIndex(int index) const { return m_pools.count(index) > 0; }

private:
    std::map<int, ZUPoolStack<T>> m_pools;
};
