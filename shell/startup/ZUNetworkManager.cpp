/*
 * Keeps one network manager behind a shared reference. Instance returns it or adds the component
 * to a new object; awake records the instance.
 */
#include "shell/startup/ZUNetworkManager.h"

#include <spdlog/spdlog.h>

#include "engine/Objects.h"

engine::Ref<ZUNetworkManager> ZUNetworkManager::instance;

ZUNetworkManager& ZUNetworkManager::Instance()
{
    if (ZUNetworkManager* manager = instance.get())
        return *manager;
    engine::GameObject& obj = engine::create_object("ZUNetworkManager");
    return obj.add_component<ZUNetworkManager>();
}

void ZUNetworkManager::awake()
{
    if (ZUNetworkManager* other = instance.get(); other && other != this) {
        spdlog::error("A singleton ZUNetworkManager already exists! Destroying new one.");
        engine::destroy(this);
        // Returning here leaves the first instance in place and this object unmarked for survival.
        return;
    }
    instance = this;
    engine::keep_across_loads(&game_object());
}
