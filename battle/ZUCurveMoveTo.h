#pragma once
// ZUCurveMoveTo: a homing mover that turns its heading by a fixed angle per
// step (not per second, so the turn rate follows the frame rate). Angles are
// in degrees clockwise from +y. Once the target lies within one turn of the
// heading it counts as detected, for good.
#include "data/Vector2.h"

class ZUCurveMoveTo {
public:
    static constexpr float DEFAULT_CURVE_DEGREE = 5.0f;

    void InitInfo(float speed, float curveDegree);
    void InitVector(Vector2 newV) { m_currentVector = newV; }
    void InitBack(bool isBack) { m_isBack = isBack; }
    bool IsDetect() const { return m_isDetectedTarget; }
    Vector2 CalcCurrentPosition(Vector2 currPos, Vector2 targetPos);

    Vector2 GetCurrentVector() const { return m_currentVector; }

private:
    float m_speed = 0.0f;
    Vector2 m_currentVector{0.0f, 1.0f};
    float m_curveDegree = DEFAULT_CURVE_DEGREE;
    bool m_isDetectedTarget = false;
    bool m_isBack = false;
};
