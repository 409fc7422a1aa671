// The data folder rule: only folders the game makes are locked to their
// owner; one that already exists keeps its permissions; a path that cannot
// serve is named in the answer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/App.h"
#include "engine/FileUtil.h"
#include "engine/testing/TempDir.h"

namespace fs = std::filesystem;

namespace {

// The mask drops the set-id and sticky bits, so the tests compare the nine read, write and execute
// bits alone.
fs::perms mode(const fs::path& p) { return fs::status(p).permissions() & fs::perms::all; }

constexpr fs::perms k0775 = fs::perms::owner_all | fs::perms::group_all | fs::perms::others_read |
                            fs::perms::others_exec;

TEST(DataFolder, MadeFoldersAreTheOwnersAndExistingOnesKeepTheirMode)
{
    engine::testing::TempDir dir;
    const fs::path existing = dir.path() / "shared";
    fs::create_directory(existing);
    // Set outright, because the umask cuts the mode create_directory gives. As 0775 differs from
    // the 0700 of made folders, a changed mode would show.
    fs::permissions(existing, k0775, fs::perm_options::replace);

    // The answer is empty when the folder can serve and holds the problem's text when it cannot,
    // so false means success here.
    EXPECT_FALSE(engine::prepare_data_folder(existing));
    EXPECT_EQ(mode(existing), k0775) << "an existing folder is never re-permissioned";

    // Two levels are missing, and both have to end up locked to their owner, not just the last
    // one.
    const fs::path made = existing / "a" / "b";
    EXPECT_FALSE(engine::prepare_data_folder(made));
    EXPECT_TRUE(fs::is_directory(made));
    EXPECT_EQ(mode(existing / "a"), fs::perms::owner_all);
    EXPECT_EQ(mode(made), fs::perms::owner_all);
    EXPECT_EQ(mode(existing), k0775);
    EXPECT_TRUE(fs::is_empty(made)) << "the write check leaves nothing behind";

    // The App follows the same rule.
    { engine::AppConfig config; config.data_folder = existing; engine::App app(config); }
    EXPECT_EQ(mode(existing), k0775);
}

// Covers three separate refusals: the path is a file, the folder cannot be made, and the folder
// exists but takes no files.
TEST(DataFolder, AFileOrAnUnwritableFolderIsReportedByPath)
{
    engine::testing::TempDir dir;
    const fs::path file = dir.path() / "prefs-file";
    std::ofstream(file) << "x";
    auto problem = engine::prepare_data_folder(file);
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find(file.string()), std::string::npos) << *problem;
    EXPECT_NE(problem->find("not a folder"), std::string::npos) << *problem;

    // A file cannot have children, so making this folder fails whatever rights the user has.
    problem = engine::prepare_data_folder(file / "below");
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find("cannot be created"), std::string::npos) << *problem;

    // Root writes anywhere its permission bits forbid; /proc refuses even root.
    fs::path locked = dir.path() / "locked";
    fs::create_directory(locked);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
    if (::geteuid() == 0)
        locked = "/proc/self";
    problem = engine::prepare_data_folder(locked);
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find("cannot be written"), std::string::npos) << *problem;
    EXPECT_NE(problem->find(locked.string()), std::string::npos) << *problem;
    // Spells the path out again, because under root the variable now holds /proc/self. The folder
    // gets its owner's rights back before the TempDir goes out of scope.
    fs::permissions(dir.path() / "locked", fs::perms::owner_all, fs::perm_options::replace);
}

} // namespace
