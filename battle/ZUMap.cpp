#include "battle/ZUMap.h"

#include "battle/ZUMapFields.h"

void ZUMap::InitMapInfo(std::string_view mapName)
{
    ZUMapFields::Result r = ZUMapFields::Read(mapName, 6);
    const auto& v = r.values;
    m_destination = {v[0] * 0.5f, v[1] * 0.5f, v[0], v[1]};
    m_minX = v[2];
    m_minY = v[3];
    m_maxX = v[4];
    m_maxY = v[5];
}

Vector4 ZUMap::GetWH() const { return {m_maxX - m_minX, m_maxY - m_minY, 0.0f, 0.0f}; }
