#pragma once
// The rectangle slot of a screen object: anchors as fractions of the parent,
// offsets of the min (left, bottom) and max (right, top) corners, pivot.
// Only data here; resolution against the parent and hit testing belong to the
// UI layer.
#include "engine/Math.h"

namespace engine {

struct RectData {
    Vec2 anchor_min{0.5f, 0.5f};
    Vec2 anchor_max{0.5f, 0.5f};
    Vec2 offset_min{0.0f, 0.0f};
    Vec2 offset_max{0.0f, 0.0f};
    Vec2 pivot{0.5f, 0.5f};

    // Fills the parent: anchors (0,0)-(1,1), offsets 0.
    void stretch()
    {
        anchor_min = {0.0f, 0.0f};
        anchor_max = {1.0f, 1.0f};
        offset_min = {0.0f, 0.0f};
        offset_max = {0.0f, 0.0f};
    }
    bool operator==(const RectData&) const = default;
};

} // namespace engine
