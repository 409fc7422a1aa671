#include "engine/Input.h"

namespace engine {

void Input::touch_down(int id, Vec2 position)
{
    auto it = m_tracked.find(id);
    if (it != m_tracked.end() && !it->second.ended_reported) {
        it->second.position = position;
        return;
    }
    Tracked t;
    t.position = position;
    t.reported = position;
    m_tracked[id] = t;
}

void Input::touch_move(int id, Vec2 position)
{
    auto it = m_tracked.find(id);
    if (it != m_tracked.end() && !it->second.end_pending)
        it->second.position = position;
}

void Input::touch_up(int id)
{
    auto it = m_tracked.find(id);
    if (it != m_tracked.end())
        it->second.end_pending = true;
}

void Input::touch_cancel(int id)
{
    auto it = m_tracked.find(id);
    if (it != m_tracked.end()) {
        it->second.end_pending = true;
        it->second.cancelled = true;
    }
}

void Input::sample()
{
    m_frame.clear();
    for (auto it = m_tracked.begin(); it != m_tracked.end();) {
        Tracked& t = it->second;
        if (t.ended_reported) {
            it = m_tracked.erase(it);
            continue;
        }
        Touch out;
        out.id = it->first;
        out.position = t.position;
        out.delta = {t.position.x - t.reported.x, t.position.y - t.reported.y};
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
    m_frame.clear();
    m_typed.clear();
    m_frameText.clear();
    m_backHeld = false;
}

} // namespace engine
