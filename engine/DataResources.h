#pragma once
// Data resources ("db/zudb", "db/LocalizedString - en", "maps/info_2",
// animation tables) are files under the built content folder, read whole as
// bytes or text. Paths are resource paths, never file-system paths: anything
// that could leave the content folder (absolute, "..", backslashes) is refused.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

void set_content_dir(const std::filesystem::path& dir);
const std::filesystem::path& content_dir();

// The file a resource path names, or nothing for a path that is not a plain
// relative resource path.
std::optional<std::filesystem::path> resolve_data_path(std::string_view path);

// Missing or unreadable resources log an error naming the path and yield nothing.
std::optional<std::vector<uint8_t>> load_data_bytes(std::string_view path);
std::optional<std::string> load_data_text(std::string_view path);

} // namespace engine
