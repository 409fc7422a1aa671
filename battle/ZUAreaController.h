#pragma once
// ZUAreaController: the walkable area of the map as polygons (one after
// InitInfo). Straight moves may not cross a polygon edge; the edges run from
// each vertex to the next and from the last back to the first.
#include <string>
#include <vector>

#include "data/Vector2.h"
#include "engine/Component.h"

class ZUAreaController : public engine::Component {
public:
    // One polygon of the "x,y" texts, in order.
    void InitInfo(const std::vector<std::string>& areaList);
    // Inside any polygon.
    bool IsOnArea(Vector2 pos) const;
    // The segment crosses an edge of any polygon.
    bool IsCrossArea(Vector2 start, Vector2 end) const;

    const std::vector<std::vector<Vector2>>& GetPoligons() const { return m_poligons; }

private:
    std::vector<std::vector<Vector2>> m_poligons;
};
