/*
 * Turns each frame's touches into pointer, drag and click calls, and passes typed text to the
 * focused field. begin raycasts once and stores the pointer and drag targets in a Press; move and
 * finish then work from that record, not from what lies under the finger. Targets are held as Ref
 * and looked up again before each call, since a handler may destroy them.
 */
#include "engine/ui/UIEvents.h"

#include <cmath>

#include "engine/App.h"
#include "engine/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UIRaycaster.h"

namespace engine {
namespace {

Component* pointer_target(Vec2 pos, Component** drag)
{
    Graphic* top = UIRaycaster::raycast(pos);
    // Both targets come from the same top hit but are searched separately, so a button inside a
    // scroll view can take the press while the view takes the drag.
    if (drag)
        *drag = top ? UIRaycaster::handler_for<DragHandler>(&top->game_object()) : nullptr;
    return top ? UIRaycaster::handler_for<PointerHandler>(&top->game_object()) : nullptr;
}

PointerHandler* as_pointer(const Ref<Component>& r)
{
    auto* c = r.get();
    return c ? dynamic_cast<PointerHandler*>(c) : nullptr;
}

DragHandler* as_drag(const Ref<Component>& r)
{
    auto* c = r.get();
    return c ? dynamic_cast<DragHandler*>(c) : nullptr;
}

} // namespace

UIEvents& UIEvents::instance() { return app().service<UIEvents>(); }

UIEvents::UIEvents()
{
    app().add_system(Phase::Input, [this] { process(); });
}

InputField* UIEvents::focused() const { return m_focus.get(); }

void UIEvents::set_focus(InputField& field)
{
    InputField* old = m_focus.get();
    // Replaced before the old field ends its edit: a clear_focus from that field then no longer
    // matches and cannot wipe the new focus.
    m_focus = &field;
    if (old && old != &field && old->focused())
        old->end_edit();
}

void UIEvents::clear_focus(InputField& field)
{
    if (m_focus.get() == &field)
        m_focus.reset();
}

UIEvents::Press* UIEvents::find(int id)
{
    for (auto& p : m_presses)
        if (p.id == id)
            return &p;
    return nullptr;
}

void UIEvents::process()
{
    Input& input = app().input();
    for (const Touch& t : input.touches()) {
        switch (t.phase) {
        case TouchPhase::Began:
            begin(t.id, t.position);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (Press* p = find(t.id))
                move(*p, t.position);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            finish(t.id, t.position, t.phase == TouchPhase::Cancelled);
            break;
        }
    }
    // Comes after the touches, so the text goes to whichever field holds the focus once they are
    // handled.
    if (!input.text().empty())
        if (auto* f = m_focus.get(); f && f->focused())
            f->type_text(input.text());
}

void UIEvents::begin(int id, Vec2 pos)
{
    // Keeps one press per id, which find relies on; a press replaced here gets no up call.
    std::erase_if(m_presses, [id](const Press& p) { return p.id == id; });
    Component* drag = nullptr;
    Component* target = pointer_target(pos, &drag);
    if (auto* f = m_focus.get(); f && f != target && f->focused())
        f->end_edit();
    Press p;
    p.id = id;
    p.target = target;
    p.drag = drag;
    p.start = pos;
    p.last = pos;
    m_presses.push_back(p);
    // Works on the local p, because the handler may change m_presses.
    if (auto* h = as_pointer(p.target))
        h->on_pointer_down({id, pos});
}

void UIEvents::move(Press& p, Vec2 pos)
{
    PointerEvent ev{p.id, pos};
    if (!p.dragging) {
        float dx = pos.x - p.start.x, dy = pos.y - p.start.y;
        // Measured from the start point, not the last one. From (100,100), a move to (106,108) is
        // exactly 10 pixels and still a press; (107,108) is about 10.6 and begins the drag.
        if (as_drag(p.drag) && std::sqrt(dx * dx + dy * dy) > kDragThreshold) {
            p.dragging = true;
            as_drag(p.drag)->on_begin_drag(ev);
        }
    }
    // Also runs in the move that began the drag. The delta counts from the last position, so the
    // pixels used up reaching the threshold in earlier moves are not reported.
    if (p.dragging)
        if (auto* d = as_drag(p.drag))
            d->on_drag(ev, {pos.x - p.last.x, pos.y - p.last.y});
    p.last = pos;
}

void UIEvents::finish(int id, Vec2 pos, bool cancelled)
{
    Press* found = find(id);
    if (!found)
        return;
    // Feeds in the last stretch first, so a quick swipe that passes the threshold only on release
    // ends as a drag, not a click.
    if (!(found->last == pos))
        move(*found, pos);
    // Copied because the erase invalidates found; the press is gone before any handler runs.
    Press p = *found;
    std::erase_if(m_presses, [id](const Press& q) { return q.id == id; });
    PointerEvent ev{id, pos};
    if (auto* h = as_pointer(p.target))
        h->on_pointer_up(ev);
    if (p.dragging) {
        if (auto* d = as_drag(p.drag))
            d->on_end_drag(ev);
        return;
    }
    if (cancelled || !p.target)
        return;
    // Looks again at the release point after the up call, which may have changed what lies there.
    Component* now = pointer_target(pos, nullptr);
    if (now && now == p.target.get())
        if (auto* h = as_pointer(p.target))
            h->on_pointer_click(ev);
}

} // namespace engine
