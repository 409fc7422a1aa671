#pragma once
// DirectionLine: the straight line through two points, as y = aa x + bb or,
// when vertical, x = constX. Before the first ResetInfo it is y = 0.
//
// A horizontal line has no x for a given y: GetXFromY then gives 0 and its
// bounded form false (never a division by a zero slope). A vertical line has
// no y for a given x: GetYFromX gives false and 0. The bounded forms test
// the result against [min, max] with the bounds in either order, inclusive.
#include "data/Vector2.h"

class DirectionLine {
public:
    void ResetInfo(Vector2 from, Vector2 to);
    float GetXFromY(float yy) const;
    bool GetYFromX(float xx, float& yy) const;
    bool GetXFromY(float yy, float minX, float maxX, float& xx) const;
    bool GetYFromX(float xx, float minY, float maxY, float& yy) const;

    bool IsXOnly() const { return m_isXOnly; }
    float GetSlope() const { return m_aa; }
    float GetIntercept() const { return m_bb; }

private:
    bool IsHorizontal() const { return !m_isXOnly && m_aa == 0.0f; }

    float m_aa = 0.0f;
    float m_bb = 0.0f;
    bool m_isXOnly = false;
    float m_constX = 0.0f;
};
