/*
 * Registers a map's picture template and, once InitMapInfo has read the "info" text, gives the
 * map's bounds and sizes its picture.
 */
#include "battle/ZUMap.h"

#include "battle/ZUMapFields.h"
#include "engine/GameObject.h"
#include "engine/Objects.h"
#include "engine/ResourceRegistry.h"
#include "engine/anim/SpriteRenderer.h"

void ZUMap::RegisterTemplate(engine::ResourceRegistry& registry, const std::string& mapName)
{
    const std::string path = "maps/" + mapName;
    // The lambda copies both strings because it runs later, after this function's locals are gone.
    registry.add(path, [path, mapName](engine::GameObject* parent) {
        auto& root = engine::create_object("map_" + mapName, parent);
        root.set_local_position({0.0f, 0.0f, MAP_Z});
        root.add_component<engine::SpriteRenderer>().set_sprite(path);
        root.add_component<ZUMap>();
        return &root;
    });
}

void ZUMap::InitMapInfo(std::string_view mapName)
{
    // Read yields six values even for a short text, so the indexing below holds;
    // "200,100,-90,-40,90,40" gives the rect (100, 50, 200, 100) and GetWH (180, 80).
    ZUMapFields::Result r = ZUMapFields::Read(mapName, 6);
    const auto& v = r.values;
    m_destination = {v[0] * 0.5f, v[1] * 0.5f, v[0], v[1]};
    m_minX = v[2];
    m_minY = v[3];
    m_maxX = v[4];
    m_maxY = v[5];
    if (auto* picture = game_object().get<engine::SpriteRenderer>())
        picture->set_size({v[0], v[1]});
}

Vector4 ZUMap::GetWH() const { return {m_maxX - m_minX, m_maxY - m_minY, 0.0f, 0.0f}; }
