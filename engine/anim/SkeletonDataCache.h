#pragma once
// Loaded skeleton tables of one App by skeleton name ("minions/minion_3"
// reads "anim/minions/minion_3.json"), each read once; a missing or bad
// table is reported once and reads as null after.
#include <map>
#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"

namespace engine {

class SkeletonDataCache {
public:
    static SkeletonDataCache& instance();

    std::shared_ptr<const SkeletonData> get(const std::string& name);
    // Puts a table made in code under a name (tests, placeholders).
    void put(const std::string& name, std::shared_ptr<const SkeletonData> data) { m_tables[name] = std::move(data); }

private:
    std::map<std::string, std::shared_ptr<const SkeletonData>> m_tables;
};

} // namespace engine
