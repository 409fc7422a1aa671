/*
 * Moves one track entry through its animation's event list and raises the notifications on the
 * way. set_animation ends the current entry and installs a fresh one; advance, driven by
 * SkeletonPlayer, moves its time and calls fire_events for each stretch covered. Handlers run
 * synchronously and may set another animation from inside, so the code works on its own shared_ptr
 * to the entry and asks still_current before it goes on with that entry.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/App.h"
#include "engine/Time.h"
#include "engine/anim/SkeletonDataCache.h"
#include "engine/anim/SkeletonPlayer.h"

namespace engine {
namespace {
// One step never runs more cycles than this (a tiny looping animation under a
// huge step would otherwise spin); the rest of the step is dropped.
constexpr int kMaxCyclesPerStep = 1000;
} // namespace

void SkeletonAnimation::awake() { SkeletonPlayer::instance().add(*this); }

bool SkeletonAnimation::set_skeleton(const std::string& name)
{
    auto data = SkeletonDataCache::instance().get(name);
    set_skeleton_data(data);
    return data != nullptr;
}

void SkeletonAnimation::set_skeleton_data(std::shared_ptr<const SkeletonData> data) { m_data = std::move(data); }

std::optional<Vec2> SkeletonAnimation::find_bone(const std::string& name) const
{
    return m_data ? m_data->find_bone(name) : std::nullopt;
}

void SkeletonAnimation::end_current()
{
    // An End handler may set another animation; that entry ends here too.
    for (int guard = 0; guard < 16; ++guard) {
        // The copy keeps the entry alive while its handlers run, even when one of them replaces
        // m_entry.
        auto e = m_entry;
        if (!e || e->ended)
            return;
        // Marked before the call, so a handler that calls set_animation finds this entry already
        // ended and does not raise End for it twice.
        e->ended = true;
        on_end.invoke(*e);
    }
}

const TrackEntry* SkeletonAnimation::set_animation(const std::string& name)
{
    const AnimationData* a = m_data ? m_data->find_animation(name) : nullptr;
    return set_animation(0, name, a && a->loop);
}

const TrackEntry* SkeletonAnimation::set_animation(int track, const std::string& name, bool loop)
{
    if (track != 0) {
        spdlog::warn("skeleton {}: only track 0 plays (asked for track {})", path(), track);
        return nullptr;
    }
    end_current();
    const AnimationData* a = m_data ? m_data->find_animation(name) : nullptr;
    if (!a) {
        spdlog::warn("skeleton {}: no animation \"{}\" in {}", path(), name, m_data ? m_data->name() : "no table");
        m_entry.reset();
        return nullptr;
    }
    auto e = std::make_shared<TrackEntry>();
    e->id = m_nextEntry++;
    e->name = name;
    e->duration = a->duration;
    e->loop = loop;
    // Shares ownership of the table, so the raw animation pointer stays valid if set_skeleton_data
    // swaps the table during playback.
    e->data = m_data;
    e->animation = a;
    App& A = app();
    // 0 means no hold; a frame number makes advance skip the entry for the rest of that frame.
    e->set_in_frame = A.phase() == Phase::Skeletal ? A.time().frame_count() : 0;
    m_entry = e;
    on_start.invoke(*e);
    // Not e: a Start handler may have set another animation, and the caller then gets that newer
    // entry, or null if its name was unknown.
    return m_entry.get();
}

bool SkeletonAnimation::fire_events(const std::shared_ptr<TrackEntry>& e, double lo, double hi, bool include_lo)
{
    for (const AnimationEvent& ev : e->animation->events) {
        double t = ev.time;
        // Events are sorted by time, so nothing after this one can be due.
        if (t > hi)
            break;
        if (t < lo || (t == lo && !include_lo))
            continue;
        on_event.invoke(*e, ev.name);
        if (!still_current(e))
            return false;
    }
    return true;
}

void SkeletonAnimation::advance(double delta)
{
    auto e = m_entry;
    if (!e || e->completed || e->ended)
        return;
    if (e->set_in_frame != 0 && e->set_in_frame == app().time().frame_count())
        return;
    double dt = delta * static_cast<double>(m_timeScale);
    // The negated test also turns away NaN, which a plain dt <= 0 would let through.
    if (!(dt > 0.0) || !std::isfinite(dt))
        return;
    bool first = !e->stepped;
    e->stepped = true;
    double d = e->duration;

    // A looping entry of zero duration goes this way too, since the cycle loop below could never
    // get under d; it completes on its first step.
    if (!e->loop || d <= 0.0) {
        double now = e->time + dt;
        double end = std::min(now, d);
        if (!fire_events(e, e->time, end, first))
            return;
        e->time = end;
        if (now >= d) {
            e->completed = true;
            on_complete.invoke(*e);
            if (!still_current(e))
                return;
            e->ended = true;
            on_end.invoke(*e);
        }
        return;
    }

    // With duration 1.0, time 0.75 and a step of 2.5, the targets are 3.25, 2.25, 1.25 and 0.25:
    // three cycles complete and time ends at 0.25.
    double local = e->time;
    double remaining = dt;
    bool include_lo = first;
    for (int cycle = 0;; ++cycle) {
        double target = local + remaining;
        if (!fire_events(e, local, std::min(target, d), include_lo))
            return;
        if (target < d) {
            e->time = target;
            return;
        }
        ++e->cycles;
        on_complete.invoke(*e);
        if (!still_current(e))
            return;
        remaining = target - d;
        local = 0.0;
        // Each later cycle starts at exactly 0, where an event must fire again; the previous cycle
        // covered its own end at d.
        include_lo = true;
        if (cycle >= kMaxCyclesPerStep) {
            // Keeps the position within the cycle, below d, but the dropped cycles fire no events
            // and are not counted.
            e->time = std::fmod(remaining, d);
            return;
        }
    }
}

} // namespace engine
