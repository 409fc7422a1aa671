#pragma once
// How a battle object without art stands in on the window: the game says
// what the object is (a colour for its side and kind, a shape, a rank), the
// window draws that shape with the sprite's or skeleton's own tint on top
// (flashes, fades, cloaking). Only the window reads it; headless keeps the
// state. Put it on the object that carries the SpriteRenderer or the
// SkeletonAnimation.
#include "engine/Component.h"
#include "engine/ui/Color.h"

namespace engine {

class PlaceholderLook : public Component {
public:
    enum class Shape { Box, Round, Tall, Diamond };

    Color tint = Color::white();
    Shape shape = Shape::Box;
    // Drawn as that many pips above the shape (0: none, at most 5).
    int rank = 0;
};

} // namespace engine
