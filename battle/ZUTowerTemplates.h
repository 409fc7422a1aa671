#pragma once
// The tower templates "towers/{name}": a skeleton playing the table
// "anim/towers/{name}.json", an audio source and the tower with its
// template fields (the values of the tower sheet).
#include <array>
#include <string>
#include <string_view>

namespace engine {
class ResourceRegistry;
}

class ZUTowerTemplates {
public:
    static constexpr const char* PATH_FORMAT = "towers/";
    // By tower kind; the last is what an unknown kind builds.
    static constexpr std::array<std::string_view, 4> NAMES{"tower_magic", "tower_cannon", "tower_barrack_3",
                                                           "tower_barrack_1"};
    static constexpr int GUARD_INDEX = 143;

    static std::string PathOf(std::string_view name) { return PATH_FORMAT + std::string(name); }
    static void RegisterTemplates(engine::ResourceRegistry& registry);
};
