#pragma once
// Files of the data folder: existence, UTF-8 text read line by line, whole
// reads, and atomic writes (temporary file in the same folder, write, fsync,
// rename) so a crash never leaves half a file.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

bool file_exists(const std::filesystem::path& file);
// Lines without their "\n" or "\r\n"; nothing when the file cannot be read.
std::optional<std::vector<std::string>> read_lines(const std::filesystem::path& file);
std::optional<std::string> read_file(const std::filesystem::path& file);
// `before_rename` (tests) may stop after the temporary file is synced and
// before the rename, as a crash would; the write then reports failure.
bool write_file_atomic(const std::filesystem::path& file, std::string_view bytes,
                       const std::function<bool()>& before_rename = {});

// Makes a data folder ready: the missing folders of the path are created
// readable by the owner only (0700); a folder that already exists keeps its
// permissions (`--data-dir .` must not lock up the current folder). Nothing
// on success, else what is wrong, naming the path: not a folder, cannot be
// created, cannot be written.
std::optional<std::string> prepare_data_folder(const std::filesystem::path& folder);

} // namespace engine
