/*
 * Turns JSON text into a table of bones and animations and answers lookups by name. parse returns
 * null when the text is not a JSON object; below that level a bad bone, animation or event is
 * logged and skipped while the rest is kept. Animations from parse and from code both pass through
 * add_animation, which sorts the events and brings them into [0, duration]. Playback relies on
 * that order to stop at the first event that is not yet due.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/Json.h"

namespace engine {
namespace {

// Gives nullopt for a wrong type and for a non-finite value alike, so callers need a single test.
std::optional<float> number(const json::Json& v)
{
    if (!v.is_number())
        return std::nullopt;
    double d = v.get<double>();
    if (!std::isfinite(d))
        return std::nullopt;
    return static_cast<float>(d);
}

} // namespace

const AnimationData* SkeletonData::find_animation(std::string_view name) const
{
    // The pointer leads into m_animations, so a later add_animation can invalidate it or change
    // what it shows.
    for (auto& a : m_animations)
        if (a.name == name)
            return &a;
    return nullptr;
}

std::optional<Vec2> SkeletonData::find_bone(std::string_view name) const
{
    auto it = m_bones.find(name);
    if (it == m_bones.end())
        return std::nullopt;
    return it->second;
}

void SkeletonData::add_animation(AnimationData animation)
{
    // The negated comparison catches NaN as well as negative durations. This has to come before
    // the clamp below, whose upper bound must not be under 0.
    if (!(animation.duration >= 0.0f) || !std::isfinite(animation.duration))
        animation.duration = 0.0f;
    for (auto& e : animation.events)
        e.time = std::clamp(e.time, 0.0f, animation.duration);
    // Sorting after the clamp matters for ties: events moved onto the same bound keep the order
    // they were added in.
    std::stable_sort(animation.events.begin(), animation.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    // A known name is overwritten in place and keeps its position, so names stay unique and
    // find_animation has one match at most.
    auto it = std::find_if(m_animations.begin(), m_animations.end(),
                           [&](const AnimationData& a) { return a.name == animation.name; });
    if (it != m_animations.end())
        *it = std::move(animation);
    else
        m_animations.push_back(std::move(animation));
}

std::shared_ptr<const SkeletonData> SkeletonData::parse(std::string_view json_text, const std::string& name)
{
    auto doc = json::parse(json_text);
    if (!doc || !doc->is_object()) {
        spdlog::error("animation table {}: not a JSON object", name);
        return nullptr;
    }
    auto data = std::make_shared<SkeletonData>();
    data->m_name = name;

    if (auto it = doc->find("bones"); it != doc->end() && it->is_object()) {
        for (auto& [bone, v] : it->items()) {
            // The shape is tested before indexing; a wrong shape and a wrong number both end as
            // nullopt and share the check below.
            auto x = v.is_array() && v.size() == 2 ? number(v[0]) : std::nullopt;
            auto y = v.is_array() && v.size() == 2 ? number(v[1]) : std::nullopt;
            if (!x || !y) {
                spdlog::error("animation table {}: bone \"{}\" is not [x, y]", name, bone);
                continue;
            }
            data->m_bones[bone] = {*x, *y};
        }
    }

    auto anims = doc->find("animations");
    if (anims == doc->end() || !anims->is_object()) {
        spdlog::error("animation table {}: no \"animations\" object", name);
        // The bones read so far are still useful, so the result is a table without animations
        // rather than null.
        return data;
    }
    for (auto& [anim_name, v] : anims->items()) {
        // contains comes before the lookup, so an absent duration is reported like a bad one
        // instead of being indexed.
        auto dur = v.is_object() && v.contains("duration") ? number(v["duration"]) : std::nullopt;
        if (!dur || *dur < 0.0f) {
            spdlog::error("animation table {}: animation \"{}\" needs a duration >= 0", name, anim_name);
            continue;
        }
        AnimationData a;
        a.name = anim_name;
        a.duration = *dur;
        if (auto l = v.find("loop"); l != v.end() && l->is_boolean())
            a.loop = l->get<bool>();
        if (auto evs = v.find("events"); evs != v.end() && evs->is_array()) {
            for (auto& ev : *evs) {
                AnimationEvent e;
                std::optional<float> t;
                if (ev.is_array() && ev.size() == 2 && ev[0].is_string()) {
                    e.name = ev[0].get<std::string>();
                    t = number(ev[1]);
                } else if (ev.is_object() && ev.contains("name") && ev["name"].is_string()) {
                    e.name = ev["name"].get<std::string>();
                    t = ev.contains("time") ? number(ev["time"]) : std::nullopt;
                }
                // Still empty for an unknown shape, a name that is not a string, or a missing or
                // non-numeric time.
                if (!t) {
                    spdlog::error("animation table {}: a bad event in \"{}\"", name, anim_name);
                    continue;
                }
                // Only reported here; add_animation does the clamping. With duration 0.6, an event
                // at 0.9 moves to 0.6 and fires at the very end, just before Complete.
                if (*t < 0.0f || *t > a.duration)
                    spdlog::warn("animation table {}: event \"{}\" of \"{}\" at {} lies outside the animation", name,
                                 e.name, anim_name, *t);
                e.time = *t;
                a.events.push_back(std::move(e));
            }
        }
        data->add_animation(std::move(a));
    }
    return data;
}

} // namespace engine
