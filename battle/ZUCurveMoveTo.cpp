/*
 * Moves a point along a curve: each step turns the stored heading, then advances by speed times
 * frame time.
 */
#include "battle/ZUCurveMoveTo.h"

#include <cmath>

#include "data/Formula.h"
#include "engine/Time.h"

void ZUCurveMoveTo::InitInfo(float speed, float curveDegree)
{
    // Resets heading and direction too, so InitVector and InitBack must follow this call to have
    // an effect.
    m_speed = speed;
    m_isDetectedTarget = false;
    m_isBack = false;
    m_currentVector = {0.0f, 1.0f};
    m_curveDegree = curveDegree;
}

Vector2 ZUCurveMoveTo::CalcCurrentPosition(Vector2 currPos, Vector2 targetPos)
{
    float angle = Formula::Vector2Angle(m_currentVector) + (m_isBack ? -m_curveDegree : m_curveDegree);
    m_currentVector = Formula::Angle2Vector(angle);
    Vector2 newPos = currPos + m_currentVector * (engine::delta_time() * m_speed);
    if (std::fabs(Formula::Vector2Angle(targetPos - newPos) - angle) < m_curveDegree)
        m_isDetectedTarget = true;
    return newPos;
}
