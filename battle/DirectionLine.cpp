/*
 * Stores a line as slope and intercept, or as a constant x when vertical, and solves it for either
 * coordinate.
 */
#include "battle/DirectionLine.h"

#include "data/Formula.h"

void DirectionLine::ResetInfo(Vector2 from, Vector2 to)
{
    float dx = to.x - from.x;
    // Catches the vertical case before the division; slope and intercept then keep their former
    // values.
    if (dx == 0.0f) {
        m_isXOnly = true;
        m_constX = from.x;
        return;
    }
    m_isXOnly = false;
    m_aa = (to.y - from.y) / dx;
    // Through (1,1) and (3,5): slope 2, intercept 5 - 3 * 2 = -1.
    m_bb = to.y - to.x * m_aa;
}

float DirectionLine::GetXFromY(float yy) const
{
    if (m_isXOnly)
        return m_constX;
    if (IsHorizontal())
        return 0.0f;
    return (yy - m_bb) / m_aa;
}

bool DirectionLine::GetYFromX(float xx, float& yy) const
{
    if (m_isXOnly) {
        yy = 0.0f;
        return false;
    }
    yy = m_aa * xx + m_bb;
    return true;
}

bool DirectionLine::GetXFromY(float yy, float minX, float maxX, float& xx) const
{
    // Written even when the result is false.
    xx = GetXFromY(yy);
    if (IsHorizontal())
        return false;
    return Formula::isBetween(xx, minX, maxX);
}

bool DirectionLine::GetYFromX(float xx, float minY, float maxY, float& yy) const
{
    if (!GetYFromX(xx, yy))
        return false;
    return Formula::isBetween(yy, minY, maxY);
}
