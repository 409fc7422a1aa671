#pragma once
// Object templates by resource path ("UI/Popup/Common", "minions/minion_3"):
// each subsystem registers a builder that makes the object tree in code. A
// missing or malformed path logs an error naming it and yields nothing.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Math.h"

namespace engine {

class GameObject;

// Makes the tree's root under `parent` (null: a root) and returns it.
using TemplateBuilder = std::function<GameObject*(GameObject* parent)>;

struct Template {
    std::string path;
    TemplateBuilder build;
};

class ResourceRegistry {
public:
    void add(std::string path, TemplateBuilder builder);
    bool has(std::string_view path) const;
    // Cached per path.
    std::shared_ptr<const Template> load(std::string_view path);
    // The tree is complete (builder references set) before any hook runs;
    // then it is attached with its local values (or `local_position`) and
    // active objects awake and enable.
    GameObject* instantiate(const Template& tmpl, GameObject* parent = nullptr,
                            std::optional<Vec3> local_position = std::nullopt);
    GameObject* instantiate(std::string_view path, GameObject* parent = nullptr,
                            std::optional<Vec3> local_position = std::nullopt);

private:
    std::unordered_map<std::string, std::shared_ptr<const Template>> m_templates;
};

// Relative, "/"-separated, no "..", ".", empty or backslash segments.
bool is_resource_path(std::string_view path);

} // namespace engine
