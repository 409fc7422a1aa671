/*
 * Turns resource paths into files under one process-wide content folder and reads them whole. Text
 * loading goes through byte loading, which goes through path resolution, so the path check and the
 * error logging each happen in one place. The folder must be set before the first load that
 * depends on it, since each call reads the current value.
 */
#include "engine/DataResources.h"

#include "engine/ResourceRegistry.h"

#include <fstream>
#include <iterator>

#include <spdlog/spdlog.h>

namespace engine {
namespace {
// A function-local static is built on first use, so other static initialisers may call this. The
// default is relative to the working directory.
std::filesystem::path& dir_ref()
{
    static std::filesystem::path dir = "content";
    return dir;
}

bool plain_relative(std::string_view path)
{
    // Resource paths only: nothing that could leave the content folder.
    return is_resource_path(path) && path.front() != '/';
}
} // namespace

void set_content_dir(const std::filesystem::path& dir) { dir_ref() = dir; }

const std::filesystem::path& content_dir() { return dir_ref(); }

std::optional<std::filesystem::path> resolve_data_path(std::string_view path)
{
    if (!plain_relative(path))
        return std::nullopt;
    // Joining with an absolute path would discard the content folder, hence the check above. By
    // default "db/zudb" becomes "content/db/zudb".
    return dir_ref() / std::filesystem::path(std::string(path));
}

std::optional<std::vector<uint8_t>> load_data_bytes(std::string_view path)
{
    auto file = resolve_data_path(path);
    if (!file) {
        spdlog::error("data resource \"{}\": not a resource path", path);
        return std::nullopt;
    }
    // Content files may carry an extension the resource path leaves out.
    std::ifstream in(*file, std::ios::binary);
    // The exact name wins, then the extensions in this order: "db/zudb" is tried as is, then as
    // "db/zudb.bytes", and so on.
    for (const char* ext : {".bytes", ".txt", ".json", ".tsv"}) {
        if (in)
            break;
        auto with_ext = *file;
        // Appends rather than replaces, so a dot already in the name survives.
        with_ext += ext;
        in = std::ifstream(with_ext, std::ios::binary);
    }
    if (!in) {
        spdlog::error("data resource \"{}\" not found in {}", path, dir_ref().string());
        return std::nullopt;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        spdlog::error("data resource \"{}\": read failed", path);
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> load_data_text(std::string_view path)
{
    auto bytes = load_data_bytes(path);
    if (!bytes)
        return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

} // namespace engine
