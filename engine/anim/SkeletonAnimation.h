#pragma once
// The skeletal-animation stand-in: plays the animations of a skeleton table
// (SkeletonData) by name on track 0 and raises Start, Event(name), Complete
// and End, synchronously, each with the entry.
//
// set_animation(0, name, loop): if the current entry has not raised End, End
// for it; then a new entry at time 0 and Start for it. An unknown name warns
// and leaves the track empty.
//
// Advance, in frame phase 7 in creation order while active and enabled:
// nothing with an empty track or time scale 0; else time += frame delta *
// time_scale, and the events with times in (previous, current] fire (on the
// first step events at 0 too). Looping: events every cycle and Complete at
// each cycle's end, also several cycles in one long step; End only when
// replaced. Non-looping, at the duration: remaining events, Complete, then
// End once; the entry stays current (current_name()) holding its last pose.
// A handler that sets another animation drops the replaced entry's remaining
// notifications of that step. An entry set during phase 7 first advances
// next frame; one set earlier in the frame advances in that phase 7.
// Deactivation keeps the track.
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/ui/Colored.h"

namespace engine {

class SkeletonAnimation : public Component, public Colored {
public:

    Event<const TrackEntry&> on_start;
    Event<const TrackEntry&, const std::string&> on_event;
    Event<const TrackEntry&> on_complete;
    Event<const TrackEntry&> on_end;

    // Reads "anim/<name>.json" (once per App); false when there is no usable table.
    bool set_skeleton(const std::string& name);
    void set_skeleton_data(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* skeleton() const { return m_data.get(); }

    // Only track 0 exists; another index warns and does nothing. The entry
    // returned is valid until the next set_animation.
    const TrackEntry* set_animation(int track, const std::string& name, bool loop);
    // With the table's loop flag.
    const TrackEntry* set_animation(const std::string& name);
    const TrackEntry* current() const { return m_entry.get(); }
    // Empty with an empty track.
    std::string current_name() const { return m_entry ? m_entry->name : std::string(); }

    float time_scale() const { return m_timeScale; }
    void set_time_scale(float scale) { m_timeScale = scale; }
    bool flip_x() const { return m_flipX; }
    void set_flip_x(bool flip) { m_flipX = flip; }
    Color color() const override { return m_color; }
    void set_color(Color c) override { m_color = c; }

    // The bone's local offset in the set-up pose, not mirrored.
    std::optional<Vec2> find_bone(const std::string& name) const;

protected:
    // Joins the player (subclasses that override it call it).
    void awake() override;

private:
    friend class SkeletonPlayer;
    void advance(double delta);
    void end_current();
    // Fires the entry's events in (lo, hi] ([lo, hi] with include_lo); false
    // when a handler replaced the entry.
    bool fire_events(const std::shared_ptr<TrackEntry>& e, double lo, double hi, bool include_lo);
    bool still_current(const std::shared_ptr<TrackEntry>& e) const { return m_entry == e; }

    std::shared_ptr<const SkeletonData> m_data;
    std::shared_ptr<TrackEntry> m_entry;
    uint64_t m_nextEntry = 1;
    Color m_color;
    float m_timeScale = 1.0f;
    bool m_flipX = false;
};

} // namespace engine
