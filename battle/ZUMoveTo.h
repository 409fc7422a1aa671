#pragma once
// ZUMoveTo: one straight segment toward a fixed end, a step per frame. The
// caller asks for the next point, places its object there and writes it back
// (Reset_CurrPos). The end is truncated to integers toward zero.
//
// A step is pos + direction x frame time x speed, not clamped: the last step
// may pass the end by up to one step, and the overshoot is kept. The segment
// is reached once a step arrives at or passes the end along the direction
// (a start on the end is reached at the first step). This also ends
// segments whose sideways component is too small to move a float
// coordinate, which an axis-by-axis test would never finish.
//
// Calc_NextPos also says which way the step faces: isFlip when it goes left,
// isMove_LR false when it has no horizontal part (callers keep the facing).
#include "data/Vector2.h"

class ZUMoveTo {
public:
    void InitInfo(Vector2 start, Vector2 end, float speed);
    bool Calc_NextPos(Vector2& newPos, bool& isFlip, bool& isMove_LR);
    void Reset_CurrPos(Vector2 pos) { m_currentPos = pos; }
    void ResetSpeed(float speed) { m_speed = speed; }
    bool IsReachedEnd() const { return m_isReachedEnd; }

    Vector2 GetCurrentPos() const { return m_currentPos; }
    Vector2 GetEnd() const { return m_end; }
    Vector2 GetDirection() const { return m_directionV; }

private:
    Vector2 m_currentPos;
    Vector2 m_end;
    float m_speed = 0.0f;
    Vector2 m_directionV;
    bool m_isReachedEnd = false;
};
