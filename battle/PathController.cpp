/*
 * Holds the battle's path points and turns two positions into a list of point indices to walk
 * between them. The area controller's crossing test decides which points MakePathList may skip.
 * Without an area controller nothing counts as crossing, so the list comes out empty.
 */
#include "battle/PathController.h"

#include <limits>

#include <spdlog/spdlog.h>

#include "battle/ZUMapFields.h"
#include "data/Formula.h"
#include "engine/GameObject.h"
#include "engine/Objects.h"

void PathController::Init()
{
    m_path.clear();
    if (!m_areaC) {
        auto& area = engine::create_object("AreaC", &game_object());
        m_areaC = &area.add_component<ZUAreaController>();
    }
}

void PathController::ResetPaths(const std::vector<std::string>& pathList, const std::vector<std::string>& areaList)
{
    m_path.clear();
    for (const auto& s : pathList) {
        ZUMapFields::Result r = ZUMapFields::Read(s, 3);
        m_path.emplace_back(Vector2{r.values[0], r.values[1]}, r.values[2]);
    }
    if (!m_areaC)
        Init();
    m_areaC->InitInfo(areaList);
}

const PathElement& PathController::At(int pointIndex) const
{
    // Static, because the returned reference must outlive the call.
    static const PathElement none;
    if (!IsContain(pointIndex)) {
        spdlog::error("path point {} asked of a path of {} points", pointIndex, m_path.size());
        return none;
    }
    return m_path[static_cast<size_t>(pointIndex)];
}

int PathController::GetIdx_ClosestFrom(Vector2 pos) const
{
    float best = std::numeric_limits<float>::max();
    int result = -1;
    for (size_t i = 0; i < m_path.size(); ++i) {
        float d = Formula::LengthDoubleVector2(m_path[i].m_pathPoint, pos);
        // The strict comparison keeps the lower index on a tie; an empty path leaves -1.
        if (d < best) {
            best = d;
            result = static_cast<int>(i);
        }
    }
    return result;
}

bool PathController::IsOnArea(Vector2 pos) const
{
    ZUAreaController* area = m_areaC.get();
    return area && area->IsOnArea(pos);
}

bool PathController::IsCrossArea(Vector2 start, Vector2 end) const
{
    ZUAreaController* area = m_areaC.get();
    return area && area->IsCrossArea(start, end);
}

int PathController::MakePathList(Vector2 startPos, Vector2 endPos, std::vector<int>& pathOutput) const
{
    const int a = GetIdx_ClosestFrom(startPos);
    const int b = GetIdx_ClosestFrom(endPos);
    std::vector<int> list;
    // Equal indices, or -1 from an empty path, leave the list empty, so nothing is appended.
    if (a >= 0 && b >= 0) {
        if (a < b)
            for (int i = a; i <= b; ++i)
                list.push_back(i);
        else if (a > b)
            for (int i = a; i >= b; --i)
                list.push_back(i);
    }
    // Front: head for the farthest point of the run that can be seen.
    size_t i = 0;
    // Stops at the first blocked point, even when a later one would be visible again.
    while (i + 1 < list.size() && !IsCrossArea(startPos, m_path[static_cast<size_t>(list[i + 1])].m_pathPoint))
        ++i;
    list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(i));
    // Back: drop trailing points while the end can be seen from the one before.
    if (!list.empty()) {
        const int n = static_cast<int>(list.size());
        int j = 0;
        // k = -1 stands for startPos, so a clear straight line drops the whole list. With three
        // points, if the end is visible from the second and first but not from startPos, j reaches
        // 2 and only the first stays.
        for (int k = n - 2; k >= -1; --k) {
            Vector2 candidate = k < 0 ? startPos : m_path[static_cast<size_t>(list[static_cast<size_t>(k)])].m_pathPoint;
            if (IsCrossArea(endPos, candidate))
                break;
            ++j;
        }
        list.resize(static_cast<size_t>(n - j));
    }
    // Appends without clearing, so the returned count includes whatever the caller's list already
    // held.
    pathOutput.insert(pathOutput.end(), list.begin(), list.end());
    return static_cast<int>(pathOutput.size());
}
