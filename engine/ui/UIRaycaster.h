#pragma once
// Hit testing and draw order of the screen.
//
// Draw order: UI roots by Canvas sort order (roots without a Canvas count as
// 0), then creation order; below each, depth-first pre-order, siblings in
// order. Later means on top.
//
// A graphic is hit when it is active and enabled with raycast_target on, its
// screen rectangle (scales applied, rotation ignored; min edges in, max edges
// out) holds the point, and the point also lies inside every ancestor's
// RectMask. raycast_all lists the hits top-most first.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {

class Graphic;

class UIRaycaster {
public:
    static std::vector<GameObject*> roots_in_draw_order();
    static std::vector<Graphic*> raycast_all(Vec2 screen_point);
    // The top-most hit, or null.
    static Graphic* raycast(Vec2 screen_point);

    // The nearest self-or-ancestor component of `from` that is a T and is
    // active and enabled: the event target of a hit.
    template <class T>
    static Component* handler_for(const GameObject* from)
    {
        for (const GameObject* o = from; o; o = o->parent())
            for (size_t i = 0; i < o->component_count(); ++i) {
                Component* c = o->component(i);
                if (c && c->is_active_and_enabled() && dynamic_cast<T*>(c))
                    return c;
            }
        return nullptr;
    }
};

} // namespace engine
