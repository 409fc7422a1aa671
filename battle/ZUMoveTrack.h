#pragma once
// ZUMoveTrack: closes in on a destination that may change every frame (an
// approach to a moving target). Each step re-aims, and an axis that would
// reach or pass the destination is placed on it, so the walker stops
// exactly there; the reached flag is worked out afresh at each step.
#include "data/Vector2.h"

class ZUMoveTrack {
public:
    void InitInfo(float speed);
    // True when the step points right or straight up or down (x >= 0).
    bool CalcPos(Vector2 currPos, Vector2 destPos, Vector2& newPos);
    void ResetSpeed(float speed) { m_speed = speed; }
    float GetSpeed() const { return m_speed; }
    bool IsReachedEnd() const { return m_isReachedEnd; }

private:
    float m_speed = 0.0f;
    bool m_isReachedEnd = false;
};
