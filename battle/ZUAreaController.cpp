/*
 * Reads the map's area texts into a polygon and answers point and segment queries by testing its
 * outline.
 */
#include "battle/ZUAreaController.h"

#include "battle/ZUMapFields.h"
#include "data/Formula.h"

void ZUAreaController::InitInfo(const std::vector<std::string>& areaList)
{
    std::vector<Vector2> poly;
    poly.reserve(areaList.size());
    for (const auto& s : areaList)
        poly.push_back(ZUMapFields::ReadPoint(s));
    // Clearing first drops the previous map's area, which would otherwise still count in both
    // queries.
    m_poligons.clear();
    m_poligons.push_back(std::move(poly));
}

bool ZUAreaController::IsOnArea(Vector2 pos) const
{
    for (const auto& poly : m_poligons)
        if (Formula::ContainPoint_inPoligon(poly, pos))
            return true;
    return false;
}

bool ZUAreaController::IsCrossArea(Vector2 start, Vector2 end) const
{
    for (const auto& poly : m_poligons) {
        const size_t n = poly.size();
        // The modulo closes the outline: with 4 vertices, i = 3 pairs poly[3] with poly[0].
        for (size_t i = 0; i < n; ++i)
            if (Formula::IsCross(start, end, poly[i], poly[(i + 1) % n]))
                return true;
    }
    return false;
}
