#pragma once
// ZUMap: the extent of a map, on the root of its picture template. The
// "info" text holds w, h, minX, minY, maxX, maxY; the camera works with the
// width maxX - minX and the height maxY - minY.
#include <string>
#include <string_view>

#include "battle/ZURect.h"
#include "engine/Component.h"
#include "battle/Vector4.h"

struct ZUMapBounds {
    float minX = 0.0f;
    float minY = 0.0f;
    float maxX = 0.0f;
    float maxY = 0.0f;
};

namespace engine {
class ResourceRegistry;
}

class ZUMap : public engine::Component {
public:
    // The map's depth: behind every battle layer.
    static constexpr float MAP_Z = 500.0f;

    // Registers the picture template "maps/{mapName}": a root at depth 500
    // with this component and the map's picture "maps/{mapName}", which
    // InitMapInfo sizes to the map.
    static void RegisterTemplate(engine::ResourceRegistry& registry, const std::string& mapName);

    // Takes the "info" text of the description (not the map's name).
    // A picture on the same object is sized to w x h.
    void InitMapInfo(std::string_view mapName);
    // (maxX - minX, maxY - minY, 0, 0).
    Vector4 GetWH() const;
    // (w / 2, h / 2, w, h).
    ZURect GetVictoryRect() const { return m_destination; }
    ZUMapBounds GetMinMaxMap() const { return {m_minX, m_minY, m_maxX, m_maxY}; }
    float GetWidth() const { return m_maxX - m_minX; }
    float GetHeight() const { return m_maxY - m_minY; }

private:
    ZURect m_destination;
    float m_minX = 0.0f;
    float m_minY = 0.0f;
    float m_maxX = 0.0f;
    float m_maxY = 0.0f;
};
