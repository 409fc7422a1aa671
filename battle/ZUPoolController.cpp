/*
 * Keeps one stack of inactive objects per resource path and moves objects between it and the
 * scene. AddItemsToPool has to open a path before TrashItem or ReuseItem can use it, since those
 * two only look it up.
 */
#include "battle/ZUPoolController.h"

#include <spdlog/spdlog.h>

#include "engine/App.h"
#include "engine/ResourceRegistry.h"

void ZUPoolController::AddItemsToPool(const std::string& name, int num)
{
    ZUPoolStack<engine::GameObject>& stack = m_pools[name];
    auto tmpl = engine::app().resources().load(name);
    if (!tmpl)
        return;
    for (int i = 0; i < num; ++i) {
        // Parenting to this component's object keeps the instances in its tree.
        engine::GameObject* go = engine::app().resources().instantiate(*tmpl, &game_object());
        if (!go)
            continue;
        stack.Push(go);
        go->set_active(false);
    }
}

void ZUPoolController::TrashItem(const std::string& name, engine::GameObject* go)
{
    if (!go)
        return;
    // Done before the lookup, so an object of an unknown path is hidden too.
    go->set_active(false);
    auto it = m_pools.find(name);
    if (it == m_pools.end()) {
        spdlog::error("aPool == null, name : {}", name);
        return;
    }
    it->second.Push(go);
}

engine::GameObject* ZUPoolController::ReuseItem(const std::string& name)
{
    auto it = m_pools.find(name);
    if (it == m_pools.end())
        return nullptr;
    // Null when no live element is left; this does not make new instances, so the caller must
    // handle it.
    engine::GameObject* go = it->second.Pop();
    if (go)
        go->set_active(true);
    return go;
}

std::vector<engine::GameObject*> ZUPoolController::GetAllItemByName(const std::string& name) const
{
    auto it = m_pools.find(name);
    if (it == m_pools.end())
        return {};
    return it->second.Items();
}
