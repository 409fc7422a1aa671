/*
 * Lays out a row in two passes: the first measures the children and sums their widths, the second
 * writes their rectangles from a centred start.
 */
#include "engine/ui/HorizontalLayout.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectLayout.h"

namespace engine {

void HorizontalLayout::set_spacing(float pixels)
{
    m_spacing = pixels;
    arrange();
}

void HorizontalLayout::arrange()
{
    struct Item {
        GameObject* object;
        Vec2 size;
    };
    std::vector<Item> items;
    float total = 0.0f;
    for (GameObject* child : game_object().children()) {
        if (!child || !child->active_self() || child->destroyed())
            continue;
        Vec2 size = RectLayout::size(*child);
        if (auto* e = child->get<LayoutElement>()) {
            // A negative preferred size leaves the child's own size in place.
            if (e->preferred_width() >= 0.0f)
                size.x = e->preferred_width();
            if (e->preferred_height() >= 0.0f)
                size.y = e->preferred_height();
        }
        // Gaps go only between placed children; skipped ones take no gap.
        if (!items.empty())
            total += m_spacing;
        total += size.x;
        items.push_back({child, size});
    }
    const float width = RectLayout::size(game_object()).x;
    // With width 300, children of 100 and 50 and spacing 10, total is 160, so they start at 70 and
    // 180. A row wider than the rectangle starts negative and overhangs both sides equally.
    float x = (width - total) * 0.5f;
    for (const Item& item : items) {
        // The offsets carry the place; a tween's local position adds to it.
        RectData& r = item.object->rect();
        r.anchor_min = {0.0f, 0.5f};
        r.anchor_max = {0.0f, 0.5f};
        r.pivot = {0.0f, 0.5f};
        r.offset_min = {x, -item.size.y * 0.5f};
        r.offset_max = {x + item.size.x, item.size.y * 0.5f};
        x += item.size.x + m_spacing;
    }
}

} // namespace engine
