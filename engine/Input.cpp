/*
 * Turns injected touch events into one list of touches per frame. The injection calls edit only
 * the newest record of a touch id; sample() then walks the records, derives a phase and a delta
 * for each, and stores the list that the queries read until the next sample. A press made behind
 * an unreported release waits in a queue, so each id reports at most one phase per sample.
 */
#include "engine/Input.h"

namespace engine {

Input::Tracked* Input::latest(int id)
{
    // Queued presses are newer than the tracked one, so the back of the queue wins. sample() can
    // leave an empty deque behind, hence the empty check.
    if (auto q = m_queued.find(id); q != m_queued.end() && !q->second.empty())
        return &q->second.back();
    auto it = m_tracked.find(id);
    return it == m_tracked.end() ? nullptr : &it->second;
}

void Input::touch_down(int id, Vec2 position)
{
    Tracked* t = latest(id);
    if (t && !t->ended_reported) {
        // A second press without a release in between counts as a move.
        if (!t->end_pending) {
            t->position = position;
            return;
        }
        // Released, but the release is not reported yet: this press follows it.
        Tracked next;
        next.position = position;
        next.reported = position;
        m_queued[id].push_back(next);
        return;
    }
    Tracked fresh;
    fresh.position = position;
    fresh.reported = position;
    m_tracked[id] = fresh;
}

void Input::touch_move(int id, Vec2 position)
{
    if (Tracked* t = latest(id); t && !t->end_pending)
        t->position = position;
}

void Input::touch_up(int id)
{
    if (Tracked* t = latest(id))
        t->end_pending = true;
}

void Input::touch_cancel(int id)
{
    if (Tracked* t = latest(id)) {
        t->end_pending = true;
        t->cancelled = true;
    }
}

void Input::sample()
{
    m_frame.clear();
    for (auto it = m_tracked.begin(); it != m_tracked.end();) {
        Tracked& t = it->second;
        // An ended record stays until the next sample, then gives way to the first queued press or
        // is erased.
        if (t.ended_reported) {
            auto q = m_queued.find(it->first);
            if (q == m_queued.end() || q->second.empty()) {
                it = m_tracked.erase(it);
                continue;
            }
            t = q->second.front();
            q->second.pop_front();
        }
        Touch out;
        out.id = it->first;
        out.position = t.position;
        out.delta = {t.position.x - t.reported.x, t.position.y - t.reported.y};
        // Tested before the end, so a press and release within one frame report Began now and
        // Ended in the next sample.
        if (!t.reported_began) {
            out.phase = TouchPhase::Began;
            out.delta = {};
            t.reported_began = true;
        } else if (t.end_pending) {
            out.phase = t.cancelled ? TouchPhase::Cancelled : TouchPhase::Ended;
            t.ended_reported = true;
        } else if (!(t.position == t.reported)) {
            out.phase = TouchPhase::Moved;
        } else {
            out.phase = TouchPhase::Stationary;
        }
        t.reported = t.position;
        m_frame.push_back(out);
        ++it;
    }
    m_frameText = std::move(m_typed);
    // A moved-from string has unspecified content; clearing keeps old text out of the next frame.
    m_typed.clear();
}

bool Input::primary_pressed() const
{
    for (auto& t : m_frame)
        if (t.id == 0)
            return t.phase == TouchPhase::Began;
    return false;
}

bool Input::primary_released() const
{
    for (auto& t : m_frame)
        if (t.id == 0)
            return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled;
    return false;
}

Vec2 Input::primary_position() const
{
    for (auto& t : m_frame)
        if (t.id == 0)
            return t.position;
    return {};
}

void Input::clear()
{
    m_tracked.clear();
    m_queued.clear();
    m_frame.clear();
    m_typed.clear();
    m_frameText.clear();
    m_backHeld = false;
}

} // namespace engine
