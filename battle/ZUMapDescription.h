#pragma once
// ZUMapDescription: a map description "maps/info_{name}", read and checked.
// One JSON object whose five members the game reads (others are ignored):
//   "area"      ["x,y", ...]      the walkable polygon, vertices in order
//   "towerpos"  ["x,y", ...]      tower places, index 0, 1, 2, ...
//   "pathpoint" ["x,y,d", ...]    own side (0) to enemy side (last)
//   "boxpos"    ["x,y", ...]      treasure-box places
//   "info"      "w,h,minX,minY,maxX,maxY"
//
// Check (at load and in the content tests): the five members with these
// types, every field present and numeric, at least 3 area vertices, at least
// 4 path points, each inside the area and seeing the next (no area edge
// between them), at least 3 tower places, and box places inside the extent.
// A description that fails is refused with an error naming the file and the
// member; the battle is then not built on it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ZUMapDescription {
    static constexpr int MIN_PATH_POINTS = 4;
    static constexpr int MIN_AREA_VERTICES = 3;
    static constexpr int MIN_TOWER_POSITIONS = 3;

    std::vector<std::string> area;
    std::vector<std::string> towerpos;
    std::vector<std::string> pathpoint;
    std::vector<std::string> boxpos;
    std::string info;

    // The resource path of a map's description.
    static std::string ResourcePath(std::string_view mapName);
    // Parses and checks `text`; on failure `error` reads
    // "<file>: \"<member>\" <what is wrong>".
    static std::optional<ZUMapDescription> Parse(std::string_view file, std::string_view text, std::string& error);
    // Reads "maps/info_{mapName}" from the content folder and checks it; a
    // failure is logged at error level and yields nothing.
    static std::optional<ZUMapDescription> Load(std::string_view mapName, std::string* error = nullptr);
};
