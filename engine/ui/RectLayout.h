#pragma once
// Resolution of screen rectangles. The UI root (an object with a Canvas, or
// any root object) spans the screen in pixels; below it each rectangle
// resolves from its parent's:
//
//   x0 = P.x0 + anchor_min.x * P.w + offset_min.x + local_position.x
//   x1 = P.x0 + anchor_max.x * P.w + offset_max.x + local_position.x
//   (y alike)
//
// so the object's local position moves both offsets (tweens move it). Each
// object's local scale then applies about its pivot, to itself and to
// everything below it; z rotation is kept for drawing and ignored here.
//
// Screens are authored in 640-unit reference sizes: ref(units) turns them
// into pixels (units * screen width / 640) when a builder lays them out.
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectLayout {
public:
    static constexpr float kReferenceWidth = 640.0f;

    // The current App's screen in pixels.
    static Vec2 screen_size();
    static Rect screen_rect();
    // Screen width / 640.
    static float reference_scale();
    static float ref(float units) { return units * reference_scale(); }

    // The layout rectangle in the parent's frame, before any scale.
    static Rect local_rect(const GameObject& object);
    // Width and height before scale ("rect size").
    static Vec2 size(const GameObject& object) { return local_rect(object).size(); }
    // Where the object lies on the screen, scales of itself and its ancestors applied.
    static Rect screen_rect(const GameObject& object);

    // The pivot's place relative to the anchors' reference point.
    static Vec2 anchored_position(const GameObject& object);
    // Moves both offsets; the size stays.
    static void set_anchored_position(GameObject& object, Vec2 position);
    // offset_max - offset_min: the size when the anchors meet in one point.
    static Vec2 size_delta(const GameObject& object);
    // Keeps the anchored position.
    static void set_size_delta(GameObject& object, Vec2 size);

    // Builder shortcut: anchors and pivot at `anchor`, placed at `position`
    // with `size` (pixels).
    static void place(GameObject& object, Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot = {0.5f, 0.5f});

private:
    struct Frame {
        Rect rect;       // layout rect in the parent's frame
        float sx = 1.0f; // screen = local * s + t
        float sy = 1.0f;
        float tx = 0.0f;
        float ty = 0.0f;
    };
    static Frame frame_of(const GameObject& object);
};

} // namespace engine
