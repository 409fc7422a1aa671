/*
 * Finds the active main camera and converts between screen pixels and world units, with the
 * object's position at the centre of the viewport.
 */
#include "engine/anim/Camera.h"

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/RectLayout.h"

namespace engine {

Camera* Camera::main()
{
    for (GameObject* o : app().world().find_all_with_tag(kMainTag))
        if (auto* c = o->get<Camera>(); c && c->is_active_and_enabled())
            return c;
    return nullptr;
}

Rect Camera::viewport_pixels() const
{
    Vec2 s = RectLayout::screen_size();
    return {m_viewport.x0 * s.x, m_viewport.y0 * s.y, m_viewport.x1 * s.x, m_viewport.y1 * s.y};
}

float Camera::units_per_pixel() const
{
    float h = viewport_pixels().height();
    // m_size is half the visible height: size 5 over 1000 pixels gives 0.01 units per pixel. An
    // empty viewport gives 0.
    return h > 0.0f ? 2.0f * m_size / h : 0.0f;
}

Vec2 Camera::screen_to_world(Vec2 pixel) const
{
    Vec3 p = game_object().world_position();
    Vec2 c = viewport_pixels().centre();
    float k = units_per_pixel();
    return {p.x + (pixel.x - c.x) * k, p.y + (pixel.y - c.y) * k};
}

Vec2 Camera::world_to_screen(Vec2 world) const
{
    Vec3 p = game_object().world_position();
    Vec2 c = viewport_pixels().centre();
    float k = units_per_pixel();
    // Avoids dividing by zero; every point then maps to the centre.
    if (k == 0.0f)
        return c;
    return {c.x + (world.x - p.x) / k, c.y + (world.y - p.y) / k};
}

} // namespace engine
