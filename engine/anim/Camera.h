#pragma once
// An orthographic camera over the battle world: its object's world position
// is the view centre, orthographic_size half the view height in world units,
// and the viewport a normalised part of the screen (x, y, width, height; the
// whole screen unless set). Logic and the window share the projection, so a
// tap lands on what is drawn under it:
//
//   world = position + (pixel - viewport centre) * 2 * size / viewport height
//
// The main camera is the first active one on an object tagged "MainCamera".
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

class Camera : public Component {
public:
    static constexpr const char* kMainTag = "MainCamera";
    static Camera* main();

    float orthographic_size() const { return m_size; }
    void set_orthographic_size(float size) { m_size = size; }
    // Normalised: x0, y0, x1, y1 as fractions of the screen.
    const Rect& viewport() const { return m_viewport; }
    void set_viewport(Rect normalised) { m_viewport = normalised; }
    // The viewport in screen pixels.
    Rect viewport_pixels() const;

    Vec2 screen_to_world(Vec2 pixel) const;
    Vec2 world_to_screen(Vec2 world) const;

private:
    // World units per pixel.
    float units_per_pixel() const;

    Rect m_viewport{0.0f, 0.0f, 1.0f, 1.0f};
    float m_size = 5.0f;
};

} // namespace engine
