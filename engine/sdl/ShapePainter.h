#pragma once
// Filled shapes for placeholders and plain images, in renderer pixels (y
// down): rectangles, rounded rectangles (corners from one anti-aliased disc
// texture), rotated quads and the radial fill of gauges and cooldowns (from
// 12 o'clock, clockwise, as on the phone).
#include <cstdint>

#include "engine/ui/Color.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_FRect;
struct SDL_FPoint;

namespace engine::sdl {

class ShapePainter {
public:
    explicit ShapePainter(SDL_Renderer* renderer);
    ~ShapePainter();
    ShapePainter(const ShapePainter&) = delete;
    ShapePainter& operator=(const ShapePainter&) = delete;

    void rect(const SDL_FRect& r, const Color& c);
    // The radius shrinks to fit small rectangles.
    void rounded_rect(const SDL_FRect& r, float radius, const Color& c);
    // Corners in order around the shape.
    void quad(const SDL_FPoint corners[4], const Color& c);
    // A convex polygon, corners in order around it.
    void polygon(const SDL_FPoint* corners, int count, const Color& c);
    // The ellipse inside the rectangle (anti-aliased edge).
    void ellipse(const SDL_FRect& r, const Color& c);
    // A straight stroke of the given width.
    void line(SDL_FPoint a, SDL_FPoint b, float width, const Color& c);
    // The part 0..1 of the rectangle swept clockwise from the top centre.
    void radial(const SDL_FRect& r, float fill, const Color& c);

private:
    SDL_Texture* disc();

    SDL_Renderer* m_renderer;
    SDL_Texture* m_disc = nullptr;
};

} // namespace engine::sdl
