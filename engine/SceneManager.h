#pragma once
// Scenes by name and build index, each with a builder. A load takes effect in
// phase 2 of the next frame: every object not kept across loads is destroyed
// (their hooks run), the builder runs as one build, and its active objects
// awake and enable; they start in the same frame. A second request in a frame
// replaces the first; an unknown scene logs an error and changes nothing.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

class SceneManager {
public:
    using Builder = std::function<void()>;

    void add(int build_index, std::string name, Builder builder);
    bool load(std::string_view name);
    bool load(int build_index);
    bool load_pending() const { return m_pending.has_value(); }

    // -1 and "" before the first load.
    int active_index() const { return m_activeIndex; }
    const std::string& active_name() const { return m_activeName; }

    // Phase 2.
    void apply_pending(World& world);

private:
    struct Scene {
        int index;
        std::string name;
        Builder builder;
    };
    std::vector<Scene> m_scenes;
    std::optional<size_t> m_pending;
    int m_activeIndex = -1;
    std::string m_activeName;
};

} // namespace engine
