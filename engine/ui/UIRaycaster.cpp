/*
 * Finds the graphics under a point by walking every root's tree in draw order and reversing the
 * result. Clip rectangles are handed down the recursion, so a mask affects its descendants only.
 * Nothing is cached: each query reads the current tree.
 */
#include "engine/ui/UIRaycaster.h"

#include <algorithm>

#include "engine/App.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectMask.h"

namespace engine {
namespace {

void collect(const GameObject& o, Vec2 p, bool clipped, const Rect& clip, std::vector<Graphic*>& out)
{
    // Returning here skips the whole subtree, so children of an inactive object are never tested.
    if (!o.active_self() || o.destroyed())
        return;
    // Uses the clip from the ancestors; this object's own mask does not clip its own graphics.
    bool inside_clip = !clipped || clip.contains(p);
    auto graphics = o.get_all<Graphic>();
    auto* mask = o.get<RectMask>();
    bool masks = mask && mask->is_active_and_enabled();
    Rect sr;
    if (!graphics.empty() || masks)
        sr = RectLayout::screen_rect(o);
    if (inside_clip)
        for (Graphic* g : graphics)
            if (g->is_active_and_enabled() && g->raycast_target() && sr.contains(p))
                out.push_back(g);
    Rect child_clip = clip;
    bool child_clipped = clipped;
    if (masks) {
        // Nested masks only narrow the clip: x 0 to 100 met by a mask at 50 to 200 leaves 50 to
        // 100.
        child_clip = clipped ? clip.intersect(sr) : sr;
        child_clipped = true;
    }
    for (GameObject* ch : o.children())
        if (ch)
            collect(*ch, p, child_clipped, child_clip, out);
}

} // namespace

std::vector<GameObject*> UIRaycaster::roots_in_draw_order()
{
    std::vector<GameObject*> roots;
    for (GameObject* r : app().world().roots())
        if (r && !r->destroyed())
            roots.push_back(r);
    auto order = [](const GameObject* o) {
        auto* c = o->get<Canvas>();
        return c ? c->sort_order() : 0;
    };
    // Must be stable so that roots of equal order keep the world's order: sort orders 0, 5, 0 give
    // first, third, second.
    std::stable_sort(roots.begin(), roots.end(),
                     [&](const GameObject* a, const GameObject* b) { return order(a) < order(b); });
    return roots;
}

std::vector<Graphic*> UIRaycaster::raycast_all(Vec2 screen_point)
{
    std::vector<Graphic*> hits;
    for (GameObject* r : roots_in_draw_order())
        collect(*r, screen_point, false, {}, hits);
    std::reverse(hits.begin(), hits.end());
    return hits;
}

Graphic* UIRaycaster::raycast(Vec2 screen_point)
{
    auto hits = raycast_all(screen_point);
    return hits.empty() ? nullptr : hits.front();
}

} // namespace engine
