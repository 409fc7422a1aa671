#pragma once
// An axis-aligned rectangle in screen pixels (origin bottom-left, y up).
// Hit tests take the min edges in and the max edges out, so two rects that
// share an edge never both hold a point.
#include <algorithm>

#include "engine/Math.h"

namespace engine {

struct Rect {
    float x0 = 0.0f;
    float y0 = 0.0f;
    float x1 = 0.0f;
    float y1 = 0.0f;

    float width() const { return x1 - x0; }
    float height() const { return y1 - y0; }
    Vec2 size() const { return {width(), height()}; }
    Vec2 centre() const { return {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}; }
    bool contains(Vec2 p) const { return p.x >= x0 && p.x < x1 && p.y >= y0 && p.y < y1; }
    Rect intersect(const Rect& o) const
    {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    bool operator==(const Rect&) const = default;
};

} // namespace engine
