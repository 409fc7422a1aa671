/*
 * Composes icons and battle shapes from ShapePainter's primitives, painting later parts over
 * earlier ones. Sizes are fractions of the target box, so the drawings scale with it, and shades
 * are derived from the one colour passed in, with its alpha kept. Coordinates are renderer pixels
 * with y down, so subtracting from y moves up.
 */
#include "engine/sdl/SymbolPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <SDL.h>

#include "engine/sdl/ShapePainter.h"

namespace engine::sdl {
namespace {

// Darkens for k below 1 and leaves alpha alone, so a fading object fades evenly in all its parts.
Color scaled(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Moves each channel the fraction k of the way to white: 0.5 with k 0.25 gives 0.625. Channels
// within 0 to 1 stay there.
Color lighter(const Color& c, float k)
{
    return {c.r + (1.0f - c.r) * k, c.g + (1.0f - c.g) * k, c.b + (1.0f - c.b) * k, c.a};
}

// Built on the shorter side, so symbols are never stretched: a 100 by 40 box with part 0.85 gives
// a square of 34, inset by 33 and 3.
SDL_FRect centred_square(const SDL_FRect& box, float part)
{
    const float side = std::min(box.w, box.h) * part;
    return {box.x + (box.w - side) * 0.5f, box.y + (box.h - side) * 0.5f, side, side};
}

} // namespace

void SymbolPainter::check(const SDL_FRect& sq, const Color& c)
{
    // At least two pixels wide, so the mark stays visible in tiny squares.
    const float w = std::max(2.0f, sq.w * 0.16f);
    const SDL_FPoint a{sq.x + sq.w * 0.15f, sq.y + sq.h * 0.55f};
    const SDL_FPoint b{sq.x + sq.w * 0.42f, sq.y + sq.h * 0.82f};
    const SDL_FPoint e{sq.x + sq.w * 0.88f, sq.y + sq.h * 0.2f};
    // Both strokes meet in b, the lowest point: a short one down to it, then a long one up to the
    // right.
    m_shapes.line(a, b, w, c);
    m_shapes.line(b, e, w, c);
}

void SymbolPainter::symbol(PlaceholderSymbol symbol, const SDL_FRect& box, const Color& c)
{
    const SDL_FRect sq = centred_square(box, 0.85f);
    const float cx = sq.x + sq.w * 0.5f, cy = sq.y + sq.h * 0.5f, r = sq.w * 0.5f;
    switch (symbol) {
    case PlaceholderSymbol::None:
        break;
    case PlaceholderSymbol::Coin: {
        // A rim and a face, the face a little brighter.
        m_shapes.ellipse(sq, scaled(c, 0.7f));
        const SDL_FRect face{sq.x + sq.w * 0.14f, sq.y + sq.h * 0.14f, sq.w * 0.72f, sq.h * 0.72f};
        m_shapes.ellipse(face, lighter(c, 0.25f));
        const SDL_FRect mark{cx - r * 0.12f, cy - r * 0.4f, r * 0.24f, r * 0.8f};
        m_shapes.rect(mark, scaled(c, 0.7f));
        break;
    }
    case PlaceholderSymbol::Gem: {
        // Starts at the left corner and runs clockwise over the flat top to the point at the
        // bottom. The outline is convex, as polygon() needs.
        const SDL_FPoint gem[5] = {{cx - r * 0.9f, cy - r * 0.25f}, {cx - r * 0.45f, cy - r * 0.75f},
                                   {cx + r * 0.45f, cy - r * 0.75f}, {cx + r * 0.9f, cy - r * 0.25f},
                                   {cx, cy + r * 0.9f}};
        m_shapes.polygon(gem, 5, c);
        const SDL_FPoint facet[3] = {{cx - r * 0.45f, cy - r * 0.25f}, {cx + r * 0.45f, cy - r * 0.25f},
                                     {cx, cy + r * 0.6f}};
        m_shapes.polygon(facet, 3, lighter(c, 0.3f));
        break;
    }
    case PlaceholderSymbol::Quest: {
        // A scroll with an exclamation mark.
        const SDL_FRect paper{sq.x + sq.w * 0.15f, sq.y, sq.w * 0.7f, sq.h};
        m_shapes.rounded_rect(paper, sq.w * 0.12f, lighter(c, 0.35f));
        const Color ink = scaled(c, 0.45f);
        m_shapes.rect({cx - r * 0.1f, sq.y + sq.h * 0.15f, r * 0.2f, sq.h * 0.45f}, ink);
        m_shapes.ellipse({cx - r * 0.12f, sq.y + sq.h * 0.7f, r * 0.24f, r * 0.24f}, ink);
        break;
    }
    case PlaceholderSymbol::Star: {
        SDL_FPoint points[10];
        for (int i = 0; i < 10; ++i) {
            // Steps of 36 degrees starting at -90, which points straight up with y down. Even
            // points are the tips at full radius, odd ones the notches at 0.42 of it.
            const float a = (static_cast<float>(i) * 36.0f - 90.0f) * std::numbers::pi_v<float> / 180.0f;
            const float k = i % 2 == 0 ? r : r * 0.42f;
            points[i] = {cx + std::cos(a) * k, cy + std::sin(a) * k};
        }
        // Five points around a pentagon, each point its own triangle.
        const SDL_FPoint inner[5] = {points[1], points[3], points[5], points[7], points[9]};
        m_shapes.polygon(inner, 5, c);
        for (int i = 0; i < 10; i += 2) {
            // A star isn't convex, so polygon() can't fill it in one go. Each tip takes the
            // notches on either side; adding 9 modulo 10 steps back by one, so tip 0 uses points
            // 9, 0 and 1.
            const SDL_FPoint tip[3] = {points[(i + 9) % 10], points[i], points[i + 1]};
            m_shapes.polygon(tip, 3, c);
        }
        break;
    }
    case PlaceholderSymbol::Check:
        check(sq, c);
        break;
    }
}

void SymbolPainter::look(const PlaceholderLook& look, const SDL_FRect& box, const Color& c)
{
    const float cx = box.x + box.w * 0.5f, cy = box.y + box.h * 0.5f;
    switch (look.shape) {
    case PlaceholderLook::Shape::Box:
        m_shapes.rounded_rect(box, std::min(box.w, box.h) * 0.3f, c);
        break;
    case PlaceholderLook::Shape::Round:
        m_shapes.ellipse(box, c);
        break;
    case PlaceholderLook::Shape::Tall: {
        // A tower: a body under a pointed roof.
        const float roof = box.h * 0.3f;
        // The body is inset by 12 percent on each side while the roof keeps the full width, so the
        // eaves stick out.
        m_shapes.rect({box.x + box.w * 0.12f, box.y + roof, box.w * 0.76f, box.h - roof}, c);
        const SDL_FPoint top[3] = {{box.x, box.y + roof}, {cx, box.y}, {box.x + box.w, box.y + roof}};
        m_shapes.polygon(top, 3, lighter(c, 0.2f));
        break;
    }
    case PlaceholderLook::Shape::Diamond: {
        const SDL_FPoint d[4] = {{cx, box.y}, {box.x + box.w, cy}, {cx, box.y + box.h}, {box.x, cy}};
        m_shapes.polygon(d, 4, c);
        break;
    }
    }
    // Ranks outside 0 to 5 are clamped: a negative one shows no pips, a higher one shows five.
    const int pips = std::clamp(look.rank, 0, 5);
    if (pips == 0 || box.w < 6.0f)
        return;
    // A sixth of the width, held between 3 and 10 pixels: width 30 gives 5, width 90 gives 10.
    const float size = std::max(3.0f, std::min(box.w / 6.0f, 10.0f));
    const float gap = size * 1.3f;
    // Centres the row on the box. Three pips of size 10 have a gap of 13, so they start at cx - 18
    // and end at cx + 18.
    const float x0 = cx - gap * static_cast<float>(pips - 1) * 0.5f - size * 0.5f;
    const Color pip = Color{1.0f, 0.85f, 0.25f, c.a};
    // The pips sit outside the box, 0.4 of their size above its top edge, and take only their
    // alpha from the given colour.
    for (int i = 0; i < pips; ++i)
        m_shapes.ellipse({x0 + gap * static_cast<float>(i), box.y - size * 1.4f, size, size}, pip);
}

} // namespace engine::sdl
