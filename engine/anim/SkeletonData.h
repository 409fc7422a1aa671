#pragma once
// The timing table of one skeleton, read from "anim/<name>.json" in the
// content folder:
//
//   {
//     "bones": {"hp": [0, 80], "rp": [12, 40]},
//     "animations": {
//       "idle":   {"duration": 1.0, "loop": true},
//       "attack": {"duration": 0.6, "events": [["atk", 0.3]]}
//     }
//   }
//
// Bones are local (x, y) offsets of the set-up pose. Events are [name, time]
// pairs (or {"name", "time"} objects), kept in time order, equal times in file
// order. A bad entry is reported with the table and animation and left out;
// an event time outside [0, duration] is clamped into it.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct AnimationEvent {
    std::string name;
    float time = 0.0f;
};

struct AnimationData {
    std::string name;
    float duration = 0.0f;
    bool loop = false;
    std::vector<AnimationEvent> events;
};

class SkeletonData {
public:
    // Null (and an error log naming `name`) when the text is not a table.
    static std::shared_ptr<const SkeletonData> parse(std::string_view json_text, const std::string& name);

    const std::string& name() const { return m_name; }
    const AnimationData* find_animation(std::string_view name) const;
    std::optional<Vec2> find_bone(std::string_view name) const;
    const std::vector<AnimationData>& animations() const { return m_animations; }

    // Tables made in code (tests, placeholders).
    void set_name(std::string name) { m_name = std::move(name); }
    void add_animation(AnimationData animation);
    void add_bone(std::string name, Vec2 offset) { m_bones[std::move(name)] = offset; }

private:
    std::string m_name;
    std::vector<AnimationData> m_animations;
    std::map<std::string, Vec2, std::less<>> m_bones;
};

} // namespace engine
