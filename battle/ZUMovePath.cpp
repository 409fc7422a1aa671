/*
 * Turns a list of path point indices into a chain of straight segments run by one reused ZUMoveTo.
 * InitInfo binds the controller and lane offset, ResetInfo plans a walk and aims at its first
 * target, and Calc_NextPos then steps and re-aims on each arrival. The caller must write the
 * reached position back through Reset_CurrPos between steps, or the segment does not advance.
 */
#include "battle/ZUMovePath.h"

#include <limits>

#include "data/Formula.h"

void ZUMovePath::InitInfo(PathController* pc, float speed, bool isForWalker, Vector2 offset)
{
    m_pc = pc;
    m_pointIdxList.clear();
    m_movoTo = ZUMoveTo();
    m_speed = speed;
    m_isOffsetPos = isForWalker ? offset : Vector2{};
    m_isStart = false;
    m_pointIdx = 0;
}

// listPos must be inside m_pointIdxList, as it is not checked here. Without a controller the
// result is the offset alone.
Vector2 ZUMovePath::PointWithOffset(int listPos) const
{
    PathController* pc = m_pc.get();
    Vector2 p = pc ? pc->GetPos_AtPoint(m_pointIdxList[static_cast<size_t>(listPos)]) : Vector2{};
    return p + m_isOffsetPos;
}

void ZUMovePath::ResetInfo(Vector2 start, Vector2 end, float speed)
{
    m_pointIdxList.clear();
    if (PathController* pc = m_pc.get())
        pc->MakePathList(start, end, m_pointIdxList);
    m_pointIdx = 0;
    if (m_pointIdxList.empty()) {
        m_movoTo.InitInfo(start, end, speed);
    } else {
        m_movoTo.InitInfo(start, PointWithOffset(0), speed);
        // m_pointIdx is the next target to aim at, not the current one; point 0 is already under
        // way.
        m_pointIdx = 1;
    }
    m_speed = speed;
    m_endPos = end;
    m_isStart = true;
}

bool ZUMovePath::Calc_NextPos(Vector2& newPos, bool& isLeft, bool& isMove_LR)
{
    if (!m_movoTo.Calc_NextPos(newPos, isLeft, isMove_LR))
        return false;
    if (m_pointIdxList.empty())
        return true;
    // With 2 points the index runs 1 (aim at point 1), 2 (aim at m_endPos), 3 (done), so a walk
    // has one segment more than it has points.
    const int count = static_cast<int>(m_pointIdxList.size());
    bool done = false;
    if (m_pointIdx < count)
        m_movoTo.InitInfo(newPos, PointWithOffset(m_pointIdx), m_speed);
    else if (m_pointIdx == count)
        m_movoTo.InitInfo(newPos, m_endPos, m_speed);
    else
        done = true;
    // Past the end it stays past, so the walk keeps reporting its arrival.
    if (m_pointIdx <= count)
        ++m_pointIdx;
    return done;
}

void ZUMovePath::ResetSpeed(float speed)
{
    // The copy here feeds later segments; the call below changes the one under way.
    m_speed = speed;
    m_movoTo.ResetSpeed(speed);
}

int ZUMovePath::GetLastPointIndex(Vector2 currPos) const
{
    PathController* pc = m_pc.get();
    return pc ? pc->GetIdx_ClosestFrom(currPos) : -1;
}

float ZUMovePath::GetDistance_ToDestination(Vector2 currPos) const
{
    PathController* pc = m_pc.get();
    if (!m_isStart || !pc)
        return std::numeric_limits<float>::max();
    int i = pc->GetIdx_ClosestFrom(currPos);
    if (i < 0)
        return std::numeric_limits<float>::max();
    return pc->GetDistance_AtPoint(i) + Formula::LengthDoubleVector2(currPos, pc->GetPos_AtPoint(i));
}
