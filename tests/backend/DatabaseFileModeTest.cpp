/*
 * Checks that the SQLite database and its "-wal" and "-shm" companions end up readable and
 * writable by their owner alone. It covers a database created from nothing and one left behind
 * with open permissions, in a folder others can read and under a permissive umask. Both backends
 * stay open during the check, because SQLite normally removes the companion files when the last
 * connection closes.
 */
#include "backend/Backend.h"
#include "backend/Database.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace backend::testing {
namespace {

namespace fs = std::filesystem;

TEST(DatabaseFileModeTest, TheDatabaseAndItsLogsAreOwnerOnlyWhateverTheFolderOrAnOlderRunLeft)
{
    // The process id keeps parallel test runs apart, and leftovers from an earlier run are removed
    // before use.
    const fs::path dir = fs::temp_directory_path() / ("zu-dbmode-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
    const fs::path fresh = dir / "fresh.sqlite";
    const fs::path older = dir / "older.sqlite";
    const auto everyoneReads = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                               fs::perms::others_read;
    {
        Database seed(older.string());
        seed.Exec("PRAGMA user_version=1");
    }
    // As an older run left them: readable by everyone.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        // The companion files may already be gone after the close, and changing the mode of a
        // missing file would throw.
        if (fs::exists(older.string() + suffix))
            fs::permissions(older.string() + suffix, everyoneReads);
    }

    // Under this mask new files would normally come out as 0644, so a mode of 0600 cannot be owed
    // to the tester's own settings. The mask applies to the whole process and is put back at the
    // end.
    const mode_t oldMask = ::umask(022);
    {
        Backend a({fresh.string(), {}});
        Backend b({older.string(), {}});
        const std::string request =
            nlohmann::json{{"method", "start_first"}, {"utc", 1}, {"uid", "100000"}, {"did", "d"}}.dump();
        // Registering an account makes both databases write, so the companion files exist when
        // they are checked.
        ASSERT_NE(a.Handle("zaff_start_new", request).find("\"result\":1"), std::string::npos);
        ASSERT_NE(b.Handle("zaff_start_new", request).find("\"result\":1"), std::string::npos);
        for (const fs::path& db : {fresh, older}) {
            for (const char* suffix : {"", "-wal", "-shm"}) {
                const fs::path file = db.string() + suffix;
                ASSERT_TRUE(fs::exists(file)) << file;
                // The comparison is exact: a missing owner bit fails just like an extra group or
                // other bit.
                EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
                          fs::perms::owner_read | fs::perms::owner_write)
                    << file;
            }
        }
    }
    ::umask(oldMask);
    fs::remove_all(dir);
}

} // namespace
} // namespace backend::testing
