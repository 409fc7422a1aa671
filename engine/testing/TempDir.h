#pragma once
// A fresh folder under the system's temporary folder, removed with
// everything in it when the object goes. For data folders and content
// folders of tests.
#include <filesystem>
#include <string_view>

namespace engine::testing {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // Writes a file below the folder (folders made as needed); false on failure.
    bool write(std::string_view relative, std::string_view text) const;

private:
    std::filesystem::path m_path;
};

} // namespace engine::testing
