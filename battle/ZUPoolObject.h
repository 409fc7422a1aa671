#pragma once
// ZUPoolObject: a stack of pooled scene objects that are parked out of view
// instead of being deactivated when returned. ReuseItem hands one out active.
#include "battle/ZUPoolStack.h"
#include "engine/GameObject.h"

class ZUPoolObject {
public:
    void AddItemsToPool(engine::GameObject* go)
    {
        if (!go)
            return;
        go->set_active(false);
        m_pool.Push(go);
    }
    // Moves go to (0, 0, 1000), behind the map, and keeps it active.
    void TrashItem(engine::GameObject* go)
    {
        if (!go)
            return;
        go->set_world_position({0.0f, 0.0f, 1000.0f});
        m_pool.Push(go);
    }
    engine::GameObject* ReuseItem()
    {
        engine::GameObject* go = m_pool.Pop();
        if (go)
            go->set_active(true);
        return go;
    }
    int GetCount() const { return m_pool.Count(); }

private:
    ZUPoolStack<engine::GameObject> m_pool;
};
