#pragma once
// Controls that take presses. The UI events pick, for a beginning touch, the
// top-most graphic under it and then its nearest self-or-ancestor component
// implementing this interface; that handler gets the down, the up (at end or
// cancel, wherever the touch is), and the click when the touch ends over the
// same handler without having become a drag.
#include "engine/Math.h"

namespace engine {

struct PointerEvent {
    int touch_id = 0;
    Vec2 position;
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void on_pointer_down(const PointerEvent&) {}
    virtual void on_pointer_up(const PointerEvent&) {}
    virtual void on_pointer_click(const PointerEvent&) {}
};

// Scroll and table views: a touch moving more than the drag threshold inside
// one becomes its drag, and the press no longer clicks.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void on_begin_drag(const PointerEvent&) {}
    // `delta` in screen pixels since the previous call.
    virtual void on_drag(const PointerEvent&, Vec2 delta) = 0;
    virtual void on_end_drag(const PointerEvent&) {}
};

} // namespace engine
