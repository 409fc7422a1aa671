#pragma once
// ZUMovePath: a walk from a start to an end through the map's path points
// (PathController::MakePathList), one ZUMoveTo segment at a time. A walker's
// offset (its lane) is added to every path point but not to the final end.
// Each new segment starts where the last step of the previous one ended,
// overshoot included. Calc_NextPos is true once the final end is reached,
// and stays true.
#include <vector>

#include "battle/PathController.h"
#include "battle/ZUMoveTo.h"
#include "data/Vector2.h"
#include "engine/Handle.h"

class ZUMovePath {
public:
    // offset applies only when isForWalker.
    void InitInfo(PathController* pc, float speed, bool isForWalker, Vector2 offset);
    void ResetInfo(Vector2 start, Vector2 end, float speed);
    bool Calc_NextPos(Vector2& newPos, bool& isLeft, bool& isMove_LR);
    void Reset_CurrPos(Vector2 pos) { m_movoTo.Reset_CurrPos(pos); }
    void ResetSpeed(float speed);
    // The path point closest to currPos, -1 without path points.
    int GetLastPointIndex(Vector2 currPos) const;
    // The largest float before a walk is planned; else d of the closest path
    // point plus the squared distance to it.
    float GetDistance_ToDestination(Vector2 currPos) const;

    const std::vector<int>& GetPointIdxList() const { return m_pointIdxList; }
    const ZUMoveTo& GetSegment() const { return m_movoTo; }

private:
    Vector2 PointWithOffset(int listPos) const;

    ZUMoveTo m_movoTo;
    engine::Ref<PathController> m_pc;
    Vector2 m_endPos;
    float m_speed = 0.0f;
    std::vector<int> m_pointIdxList;
    int m_pointIdx = 0;
    Vector2 m_isOffsetPos;
    bool m_isStart = false;
};
