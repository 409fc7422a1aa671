/*
 * Keeps one shared template per path and runs its builder inside a world build. Both add() and
 * load() check the path first, and the path form of instantiate() goes through load() to the
 * template form, which does the building. Failures are logged and come back as null, so callers
 * must test the result.
 */
#include "engine/ResourceRegistry.h"

#include <spdlog/spdlog.h>

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

bool is_resource_path(std::string_view path)
{
    if (path.empty() || path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    while (true) {
        size_t slash = path.find('/', start);
        std::string_view seg = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // An empty segment covers a leading, trailing or doubled slash: "/a", "a/" and "a//b" are
        // all refused.
        if (seg.empty() || seg == "." || seg == "..")
            return false;
        if (slash == std::string_view::npos)
            return true;
        start = slash + 1;
    }
}

void ResourceRegistry::add(std::string path, TemplateBuilder builder)
{
    if (!is_resource_path(path)) {
        spdlog::error("resource \"{}\": not a resource path", path);
        return;
    }
    auto t = std::make_shared<Template>();
    t->path = path;
    t->build = std::move(builder);
    // Adding a path again replaces the map's pointer only; whoever holds the earlier template from
    // load() keeps it alive and unchanged.
    m_templates[std::move(path)] = std::move(t);
}

bool ResourceRegistry::has(std::string_view path) const { return m_templates.count(std::string(path)) > 0; }

std::shared_ptr<const Template> ResourceRegistry::load(std::string_view path)
{
    if (!is_resource_path(path)) {
        spdlog::error("resource \"{}\": not a resource path", path);
        return nullptr;
    }
    auto it = m_templates.find(std::string(path));
    if (it == m_templates.end()) {
        spdlog::error("resource \"{}\" not found", path);
        return nullptr;
    }
    return it->second;
}

GameObject* ResourceRegistry::instantiate(const Template& tmpl, GameObject* parent, std::optional<Vec3> local_position)
{
    World& world = app().world();
    Ref<GameObject> root;
    // Must be paired with end_build(), which is why exceptions derived from std::exception are
    // caught in between and not passed on.
    world.begin_build();
    try {
        if (tmpl.build)
            root = tmpl.build(parent);
        if (root && local_position)
            root->set_local_position(*local_position);
    } catch (const std::exception& e) {
        spdlog::error("resource \"{}\" builder threw: {}", tmpl.path, e.what());
    }
    world.end_build();
    // A builder that threw leaves `root` empty, so this message follows the one above. A template
    // without a builder gives null silently.
    if (!root && tmpl.build)
        spdlog::error("resource \"{}\" built nothing", tmpl.path);
    return root.get();
}

GameObject* ResourceRegistry::instantiate(std::string_view path, GameObject* parent, std::optional<Vec3> local_position)
{
    auto t = load(path);
    return t ? instantiate(*t, parent, local_position) : nullptr;
}

} // namespace engine
