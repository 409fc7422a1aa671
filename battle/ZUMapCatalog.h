#pragma once
// Every battle map the set-up can choose, and the mirrored ones (road to the
// right of both portals; the portals face the other way). Each has a
// description "maps/info_{name}" and a picture template "maps/{name}".
#include <array>
#include <string_view>

namespace ZUMapCatalog {

inline constexpr std::array<std::string_view, 34> ALL_MAPS = {
    "forest_a_1", "forest_a_2", "forest_b_1", "forest_c_1", "forest_d_1", "mine_a_1",   "mine_a_2",
    "lava_a_1",   "lava_a_2",   "lava_b_1",   "lava_c_1",   "lava_d_1",   "ice_a_1",    "ice_a_2",
    "ice_b_1",    "ice_c_1",    "ice_d_1",    "swamp_a_1",  "swamp_a_2",  "swamp_b_1",  "swamp_c_1",
    "swamp_d_1",  "canyon_a_1", "canyon_a_2", "canyon_a_3", "canyon_b_1", "canyon_c_1", "canyon_d_1",
    "cave_a_1",   "cave_a_2",   "cave_a_3",   "cave_b_1",   "cave_c_1",   "cave_d_1"};

inline constexpr std::array<std::string_view, 2> MIRRORED_MAPS = {"ice_b_1", "canyon_d_1"};

inline bool IsMirrored(std::string_view name)
{
    for (auto m : MIRRORED_MAPS)
        if (m == name)
            return true;
    return false;
}

} // namespace ZUMapCatalog
