#pragma once
// ZUPoolController: pooled scene objects by resource path, on the battle
// controller's "ServantPoolController" object. AddItemsToPool makes instances
// of the template at the path, inactive; ReuseItem hands one out active.
// A path that was never filled answers null (take) or is logged and keeps
// the object in no pool (return); a double return is ignored.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "battle/ZUPoolStack.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

class ZUPoolController : public engine::Component {
public:
    // num instances of the template at `name`, made children of this
    // component's object. A missing template makes nothing (the registry
    // logs it) but still opens the path's stack.
    void AddItemsToPool(const std::string& name, int num);
    void TrashItem(const std::string& name, engine::GameObject* go);
    engine::GameObject* ReuseItem(const std::string& name);
    // The pooled (inactive) objects of the path, bottom first; empty for a
    // path that was never filled.
    std::vector<engine::GameObject*> GetAllItemByName(const std::string& name) const;

private:
    std::map<std::string, ZUPoolStack<engine::GameObject>, std::less<>> m_pools;
};
