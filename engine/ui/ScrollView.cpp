/*
 * Scrolls by moving the content's local position; its z is kept. Drags are limited by the unscaled
 * sizes of content and viewport, so both must exist, while set_content_position applies no limit.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectMask.h"

namespace engine {

void ScrollView::set_viewport(GameObject* viewport)
{
    m_viewport = viewport;
    if (viewport && !viewport->get<RectMask>())
        viewport->add_component<RectMask>();
}

Vec2 ScrollView::content_position() const
{
    auto* c = m_content.get();
    if (!c)
        return {};
    Vec3 p = c->local_position();
    return {p.x, p.y};
}

void ScrollView::set_content_position(Vec2 position)
{
    if (auto* c = m_content.get())
        c->set_local_position({position.x, position.y, c->local_position().z});
}

void ScrollView::on_drag(const PointerEvent&, Vec2 delta)
{
    auto* c = m_content.get();
    auto* v = m_viewport.get();
    if (!c || !v)
        return;
    Vec2 cs = RectLayout::size(*c);
    Vec2 vs = RectLayout::size(*v);
    Vec2 p = content_position();
    if (m_horizontal)
        p.x = std::clamp(p.x + delta.x, -std::max(0.0f, cs.x - vs.x), 0.0f);
    // With y up, a positive y lifts the content and shows its lower part: height 500 in a viewport
    // of 300 allows 0..200, and shorter content is held at 0.
    if (m_vertical)
        p.y = std::clamp(p.y + delta.y, 0.0f, std::max(0.0f, cs.y - vs.y));
    set_content_position(p);
}

} // namespace engine
