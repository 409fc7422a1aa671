/*
 * Checks that content files load with or without their .json extension and that paths of an
 * unwanted form are refused. The content folder is a global setting, so the test saves the old one
 * and restores it at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/DataResources.h"

namespace {

namespace fs = std::filesystem;

TEST(DataResources, FindsFilesWithTheirExtensionAndRefusesEscapes)
{
    fs::path dir = fs::temp_directory_path() / ("engine-content-" + std::to_string(::getpid()));
    fs::create_directories(dir / "maps");
    { std::ofstream(dir / "maps" / "info_2.json") << R"({"area":1})"; }
    { std::ofstream(dir / "secret") << "s"; }
    const fs::path old = engine::content_dir();
    engine::set_content_dir(dir / "maps" / "..");
    EXPECT_EQ(engine::load_data_text("maps/info_2").value_or(""), R"({"area":1})");
    EXPECT_EQ(engine::load_data_text("maps/info_2.json").value_or(""), R"({"area":1})");
    EXPECT_FALSE(engine::load_data_text("maps/info_9"));
    // "maps/../secret" and "./secret" both lead to a file that exists inside the content folder,
    // so it is the form of the path that is refused.
    for (const char* bad : {"../secret", "maps/../secret", "/etc/passwd", "maps\\info_2", "maps//info_2", "./secret"})
        EXPECT_FALSE(engine::resolve_data_path(bad)) << bad;
    engine::set_content_dir(old);
    fs::remove_all(dir);
}

} // namespace
