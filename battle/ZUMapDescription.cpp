/*
 * Reads a map description from the content folder and accepts it only when its shape, numbers and
 * geometry hold together. Load fetches the text and Parse checks it in stages: JSON types first,
 * then fields as numbers, then counts, then geometry, so a later stage can index what an earlier
 * one established. The first failure ends the parse and leaves one message in the error string.
 * The numbers parsed here serve the checks alone; the result keeps the strings as they were read.
 */
#include "battle/ZUMapDescription.h"

#include <spdlog/spdlog.h>
#include <spdlog/fmt/fmt.h>

#include "battle/ZUMapFields.h"
#include "data/Formula.h"
#include "data/Vector2.h"
#include "engine/DataResources.h"
#include "engine/Json.h"

namespace {

using Json = engine::json::Json;

// Carries the file name and the caller's error string through the checks, so that a failure is
// worded in one place. It owns neither, and both must outlive it.
struct Checker {
    std::string_view file;
    std::string& error;

    // Returns false in every case, which lets a check write its message and stop with one return.
    bool Fail(std::string_view member, const std::string& what)
    {
        error = fmt::format("{}: \"{}\" {}", file, member, what);
        return false;
    }

    bool StringList(const Json& obj, const char* member, std::vector<std::string>& out)
    {
        // Entries are appended as they are read, so a list that fails halfway leaves out partly
        // filled; Parse then drops the whole description.
        auto it = obj.find(member);
        if (it == obj.end())
            return Fail(member, "is missing");
        if (!it->is_array())
            return Fail(member, "is not an array");
        for (size_t i = 0; i < it->size(); ++i) {
            const Json& v = (*it)[i];
            if (!v.is_string())
                return Fail(member, fmt::format("entry {} is not a string", i));
            out.push_back(v.get<std::string>());
        }
        return true;
    }

    // Every entry has `count` numeric fields.
    bool Fields(const char* member, const std::vector<std::string>& list, size_t count, std::vector<std::vector<float>>& out)
    {
        for (size_t i = 0; i < list.size(); ++i) {
            ZUMapFields::Result r = ZUMapFields::Read(list[i], count);
            // Too few fields is tested first: an entry such as "" sets both flags, and the missing
            // field is the message given.
            if (r.missing)
                return Fail(member, fmt::format("entry {} \"{}\" has fewer than {} fields", i, list[i], count));
            if (r.notNumeric)
                return Fail(member, fmt::format("entry {} \"{}\" holds a field that is not a number", i, list[i]));
            out.push_back(std::move(r.values));
        }
        return true;
    }
};

bool Crosses(const std::vector<Vector2>& poly, Vector2 a, Vector2 b)
{
    // The modulo joins the last vertex to the first, so the closing edge counts too: with 4
    // vertices, i = 3 tests the edge from 3 to 0.
    for (size_t i = 0; i < poly.size(); ++i)
        if (Formula::IsCross(a, b, poly[i], poly[(i + 1) % poly.size()]))
            return true;
    return false;
}

} // namespace

std::string ZUMapDescription::ResourcePath(std::string_view mapName) { return fmt::format("maps/info_{}", mapName); }

std::optional<ZUMapDescription> ZUMapDescription::Parse(std::string_view file, std::string_view text, std::string& error)
{
    Checker c{file, error};
    Json obj;
    try {
        obj = Json::parse(text);
    } catch (const std::exception&) {
        c.Fail("(text)", "is not JSON");
        return std::nullopt;
    }
    if (!obj.is_object()) {
        c.Fail("(text)", "is not a JSON object");
        return std::nullopt;
    }
    ZUMapDescription d;
    if (!c.StringList(obj, "area", d.area) || !c.StringList(obj, "towerpos", d.towerpos) ||
        !c.StringList(obj, "pathpoint", d.pathpoint) || !c.StringList(obj, "boxpos", d.boxpos))
        return std::nullopt;
    auto info = obj.find("info");
    if (info == obj.end()) {
        c.Fail("info", "is missing");
        return std::nullopt;
    }
    if (!info->is_string()) {
        c.Fail("info", "is not a string");
        return std::nullopt;
    }
    d.info = info->get<std::string>();

    // The info text is wrapped in a one-entry list to pass the same check, so extent holds exactly
    // one row of six once this succeeds.
    std::vector<std::vector<float>> area, towers, path, boxes, extent;
    if (!c.Fields("area", d.area, 2, area) || !c.Fields("towerpos", d.towerpos, 2, towers) ||
        !c.Fields("pathpoint", d.pathpoint, 3, path) || !c.Fields("boxpos", d.boxpos, 2, boxes) ||
        !c.Fields("info", {d.info}, 6, extent))
        return std::nullopt;

    if (area.size() < MIN_AREA_VERTICES) {
        c.Fail("area", fmt::format("has {} vertices, fewer than {}", area.size(), MIN_AREA_VERTICES));
        return std::nullopt;
    }
    if (path.size() < MIN_PATH_POINTS) {
        c.Fail("pathpoint", fmt::format("has {} points, fewer than {}", path.size(), MIN_PATH_POINTS));
        return std::nullopt;
    }
    if (towers.size() < MIN_TOWER_POSITIONS) {
        c.Fail("towerpos", fmt::format("has {} places, fewer than {}", towers.size(), MIN_TOWER_POSITIONS));
        return std::nullopt;
    }
    std::vector<Vector2> poly;
    for (const auto& v : area)
        poly.push_back({v[0], v[1]});
    for (size_t i = 0; i < path.size(); ++i) {
        if (!Formula::ContainPoint_inPoligon(poly, {path[i][0], path[i][1]})) {
            c.Fail("pathpoint", fmt::format("point {} \"{}\" lies outside the area", i, d.pathpoint[i]));
            return std::nullopt;
        }
    }
    // Both ends being inside is not enough: in a concave area the straight line between them can
    // leave the polygon, so each leg is tested against every edge.
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        if (Crosses(poly, {path[i][0], path[i][1]}, {path[i + 1][0], path[i + 1][1]})) {
            c.Fail("pathpoint", fmt::format("point {} cannot see point {}: an area edge lies between them", i, i + 1));
            return std::nullopt;
        }
    }
    const auto& e = extent[0];
    // The strict comparison refuses equal bounds too; a box exactly on a border is accepted below.
    if (!(e[2] < e[4]) || !(e[3] < e[5])) {
        c.Fail("info", "has bounds with no width or height");
        return std::nullopt;
    }
    for (size_t i = 0; i < boxes.size(); ++i) {
        float x = boxes[i][0], y = boxes[i][1];
        if (x < e[2] || x > e[4] || y < e[3] || y > e[5]) {
            c.Fail("boxpos", fmt::format("entry {} \"{}\" lies outside the map", i, d.boxpos[i]));
            return std::nullopt;
        }
    }
    return d;
}

std::optional<ZUMapDescription> ZUMapDescription::Load(std::string_view mapName, std::string* errorOut)
{
    std::string path = ResourcePath(mapName);
    std::string error;
    std::optional<ZUMapDescription> d;
    if (std::optional<std::string> text = engine::load_data_text(path))
        d = Parse(path, *text, error);
    else
        error = fmt::format("{}: the description cannot be read", path);
    if (!d)
        spdlog::error("map refused: {}", error);
    // Written on success as well, with an empty string, so a caller never sees an older message.
    if (errorOut)
        *errorOut = error;
    return d;
}
