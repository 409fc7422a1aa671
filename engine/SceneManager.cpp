/*
 * Records a requested scene as a position in the scene list and switches to it later in
 * apply_pending(), so load() itself destroys nothing and may be called in the middle of a frame.
 */
#include "engine/SceneManager.h"

#include <spdlog/spdlog.h>

#include "engine/World.h"

namespace engine {

void SceneManager::add(int build_index, std::string name, Builder builder)
{
    // A match on either index or name is replaced in place. Scenes are not removed, so the
    // position in m_pending stays valid.
    for (auto& s : m_scenes)
        if (s.index == build_index || s.name == name) {
            s = {build_index, std::move(name), std::move(builder)};
            return;
        }
    m_scenes.push_back({build_index, std::move(name), std::move(builder)});
}

bool SceneManager::load(std::string_view name)
{
    for (size_t i = 0; i < m_scenes.size(); ++i)
        if (m_scenes[i].name == name) {
            m_pending = i;
            return true;
        }
    spdlog::error("load scene \"{}\": no such scene", name);
    return false;
}

bool SceneManager::load(int build_index)
{
    for (size_t i = 0; i < m_scenes.size(); ++i)
        if (m_scenes[i].index == build_index) {
            m_pending = i;
            return true;
        }
    spdlog::error("load scene {}: no such build index", build_index);
    return false;
}

void SceneManager::apply_pending(World& world)
{
    if (!m_pending)
        return;
    // A copy, because the builder may call add(), which can move or overwrite the stored scene
    // while it runs.
    const Scene scene = m_scenes[*m_pending];
    // Cleared before hooks and the builder run, so a load() they request stays pending for the
    // next call.
    m_pending.reset();
    world.destroy_scene_objects();
    m_activeIndex = scene.index;
    m_activeName = scene.name;
    world.begin_build();
    try {
        if (scene.builder)
            scene.builder();
    } catch (const std::exception& e) {
        spdlog::error("scene \"{}\" builder threw: {}", scene.name, e.what());
    }
    world.end_build();
}

} // namespace engine
