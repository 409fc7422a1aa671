#pragma once
// PathController: the path points of the current map (own side at index 0,
// enemy side last) and its walkable area, on the battle controller's "PathC"
// object; each battle set-up replaces both with ResetPaths. The own portal
// stands at GetPosFirstPos(1), the enemy portal at GetPos_AtLastPoint(1).
//
// MakePathList(start, end, out) plans a walk: the indexes from the point
// closest to start to the point closest to end (none when they are the same
// point), then trimmed at the front to the farthest point of the unbroken
// run that start can see, and at the back while end can be seen from the
// point before; when end can be seen from start the list is empty and the
// walker goes straight. "Seen" means the segment crosses no area edge.
//
// An index outside the path (a map that failed its check) logs an error and
// reads as the origin with distance 0 instead of reading past the list.
#include <string>
#include <vector>

#include "battle/PathElement.h"
#include "battle/ZUAreaController.h"
#include "data/Vector2.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class PathController : public engine::Component {
public:
    // The empty path and the child "AreaC" with its area controller.
    void Init();
    // "x,y,d" path texts and "x,y" area texts.
    void ResetPaths(const std::vector<std::string>& pathList, const std::vector<std::string>& areaList);

    Vector2 GetPosFirstPos(int pointIndex) const { return At(pointIndex).m_pathPoint; }
    Vector2 GetPos_AtPoint(int pointIndex) const { return At(pointIndex).m_pathPoint; }
    // Counted from the last point (0 = last).
    Vector2 GetPos_AtLastPoint(int pointIndex) const { return At(GetCountPoints() - 1 - pointIndex).m_pathPoint; }
    float GetDistance_AtPoint(int pointIndex) const { return At(pointIndex).m_dist; }
    int GetCountPoints() const { return static_cast<int>(m_path.size()); }
    bool IsContain(int pointIdx) const { return pointIdx >= 0 && pointIdx < GetCountPoints(); }
    // The closest point (lower index on ties), -1 on an empty path.
    int GetIdx_ClosestFrom(Vector2 pos) const;
    // Appends the indexes to walk through to pathOutput; returns its length.
    int MakePathList(Vector2 startPos, Vector2 endPos, std::vector<int>& pathOutput) const;
    bool IsOnArea(Vector2 pos) const;
    bool IsCrossArea(Vector2 start, Vector2 end) const;
    // The last path point.
    Vector2 GetDestinationPos_ForWalker() const { return GetPos_AtLastPoint(0); }

    ZUAreaController* GetAreaController() const { return m_areaC.get(); }
    const std::vector<PathElement>& GetPath() const { return m_path; }

private:
    const PathElement& At(int pointIndex) const;

    engine::Ref<ZUAreaController> m_areaC;
    std::vector<PathElement> m_path;
};
