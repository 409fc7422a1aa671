#pragma once
// Draws the stand-ins that are more than a rounded rectangle: the icon
// symbols of PlaceholderStyle (coin, quest mark, star, check mark, gem) and
// the battle shapes of PlaceholderLook (box, round, tall, diamond, with rank
// pips above), all from filled shapes, no text.
#include "engine/anim/PlaceholderLook.h"
#include "engine/sdl/PlaceholderStyle.h"

struct SDL_FRect;

namespace engine::sdl {

class ShapePainter;

class SymbolPainter {
public:
    explicit SymbolPainter(ShapePainter& shapes) : m_shapes(shapes) {}

    // The symbol centred in the box, as large as its shorter side allows.
    void symbol(PlaceholderSymbol symbol, const SDL_FRect& box, const Color& c);
    // A check mark inside a square.
    void check(const SDL_FRect& square, const Color& c);
    // A battle object's shape filling the box, its rank as pips above it.
    void look(const PlaceholderLook& look, const SDL_FRect& box, const Color& c);

private:
    ShapePainter& m_shapes;
};

} // namespace engine::sdl
