#pragma once
// Input state, injected by tests or by the presenter and sampled in frame
// phase 5. Touches: `began` in their first frame, `moved` when moved,
// `stationary` otherwise, `ended`/`cancelled` in their last frame, then gone.
// A press that comes before the previous release of the same touch was
// sampled waits for the next frame, so quick taps are each seen.
// The back key is a level (held), not an edge. Typed text is collected for
// the focused input field.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;
};

class Input {
public:
    // Injection (screen pixels, origin bottom-left).
    void touch_down(int id, Vec2 position);
    void touch_move(int id, Vec2 position);
    void touch_up(int id);
    void touch_cancel(int id);
    void set_back_held(bool held) { m_backHeld = held; }
    void type_text(const std::string& utf8) { m_typed += utf8; }

    // This frame's state.
    size_t touch_count() const { return m_frame.size(); }
    const Touch& touch(size_t i) const { return m_frame.at(i); }
    const std::vector<Touch>& touches() const { return m_frame; }
    bool back_held() const { return m_backHeld; }
    // Text typed since the previous frame.
    const std::string& text() const { return m_frameText; }
    // Primary pointer: touch 0 pressed / released this frame, its position.
    bool primary_pressed() const;
    bool primary_released() const;
    Vec2 primary_position() const;

    // Phase 5.
    void sample();
    void clear();

private:
    struct Tracked {
        Vec2 position;
        Vec2 reported;
        bool reported_began = false;
        bool end_pending = false;
        bool cancelled = false;
        bool ended_reported = false;
    };
    // The pointer in m_tracked, if any, or the last one queued behind it.
    Tracked* latest(int id);
    std::map<int, Tracked> m_tracked;
    // Presses of a touch made while its earlier release waits to be reported.
    std::map<int, std::deque<Tracked>> m_queued;
    std::vector<Touch> m_frame;
    std::string m_typed;
    std::string m_frameText;
    bool m_backHeld = false;
};

} // namespace engine
