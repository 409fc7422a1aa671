/*
 * Fixes a unit direction when a segment starts and projects every step along it from m_currentPos,
 * which stepping itself never changes.
 */
#include "battle/ZUMoveTo.h"

#include <cmath>

#include "engine/Time.h"

void ZUMoveTo::InitInfo(Vector2 start, Vector2 end, float speed)
{
    m_isReachedEnd = false;
    m_currentPos = start;
    m_end = {std::trunc(end.x), std::trunc(end.y)};
    m_speed = speed;
    // Measured to the truncated end, so that heading and arrival test agree.
    Vector2 d = m_end - start;
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    m_directionV = len > 0.0f ? Vector2{d.x / len, d.y / len} : Vector2{};
}

bool ZUMoveTo::Calc_NextPos(Vector2& newPos, bool& isFlip, bool& isMove_LR)
{
    const float step = engine::delta_time() * m_speed;
    newPos = {m_currentPos.x + m_directionV.x * step, m_currentPos.y + m_directionV.y * step};
    isFlip = m_directionV.x < 0.0f;
    isMove_LR = m_directionV.x != 0.0f;
    // The dot product is the distance left along the heading: end (10, 0), direction (1, 0) and
    // newPos (12, 0) give -2, so the end is reached.
    Vector2 left = m_end - newPos;
    if (left.x * m_directionV.x + left.y * m_directionV.y <= 0.0f)
        m_isReachedEnd = true;
    return m_isReachedEnd;
}
