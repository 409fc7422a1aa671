/*
 * Computes one step toward a destination from positions the caller passes in, keeping only the
 * speed and the reached flag between calls. Each axis is stepped and clamped by itself, and
 * arrival needs both.
 */
#include "battle/ZUMoveTrack.h"

#include <cmath>

#include "engine/Time.h"

namespace {
// Zero is a case of its own: an axis without travel counts as done at once.
int Sign(float v) { return v > 0.0f ? 1 : v < 0.0f ? -1 : 0; }
} // namespace

void ZUMoveTrack::InitInfo(float speed)
{
    m_isReachedEnd = false;
    m_speed = speed;
}

bool ZUMoveTrack::CalcPos(Vector2 currPos, Vector2 destPos, Vector2& newPos)
{
    m_isReachedEnd = false;
    Vector2 d = destPos - currPos;
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    Vector2 dir = len > 0.0f ? Vector2{d.x / len, d.y / len} : Vector2{};
    const int sx = Sign(dir.x), sy = Sign(dir.y);
    const float step = engine::delta_time() * m_speed;

    float x = currPos.x + dir.x * step;
    bool xDone = false;
    // From (0, 0) to (3, 4) with a step of 10, x would be 6 and y 8; they become 3 and 4.
    if ((sx == -1 && x <= destPos.x) || (sx == 1 && x >= destPos.x)) {
        x = destPos.x;
        xDone = true;
    } else if (sx == 0) {
        xDone = true;
    }
    float y = currPos.y + dir.y * step;
    bool yDone = false;
    if ((sy == -1 && y <= destPos.y) || (sy == 1 && y >= destPos.y)) {
        y = destPos.y;
        yDone = true;
    } else if (sy == 0) {
        yDone = true;
    }
    newPos = {x, y};
    if (xDone && yDone)
        m_isReachedEnd = true;
    return dir.x >= 0.0f;
}
