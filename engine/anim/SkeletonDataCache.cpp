/*
 * Looks a table up by name in a map and loads and parses its text on the first request.
 */
#include "engine/anim/SkeletonDataCache.h"

#include "engine/App.h"
#include "engine/DataResources.h"

namespace engine {

SkeletonDataCache& SkeletonDataCache::instance() { return app().service<SkeletonDataCache>(); }

std::shared_ptr<const SkeletonData> SkeletonDataCache::get(const std::string& name)
{
    auto it = m_tables.find(name);
    if (it != m_tables.end())
        return it->second;
    std::shared_ptr<const SkeletonData> data;
    if (auto text = load_data_text("anim/" + name + ".json"))
        data = SkeletonData::parse(*text, name);
    // Stored even when null, so the next find succeeds and the file is not tried again.
    m_tables[name] = data;
    return data;
}

} // namespace engine
