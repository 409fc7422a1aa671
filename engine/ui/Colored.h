#pragma once
// Anything that carries a tint colour: UI graphics, sprites, skeletons.
// Colour and alpha tweens reach every Colored component of an object and its
// descendants.
#include "engine/ui/Color.h"

namespace engine {

class Colored {
public:
    virtual ~Colored() = default;
    virtual Color color() const = 0;
    virtual void set_color(Color color) = 0;
};

} // namespace engine
